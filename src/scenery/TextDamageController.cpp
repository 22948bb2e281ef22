#include "scenery/TextDamageController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void TextDamageController::OnObjectSpawn() {
  transform->SetLocalScale(engine::Vector3::One());
  if (animator) animator->SetBool(IS_MOVING_UP, true);
  Invoke(&TextDamageController::Deactivate, aliveDuration, "Deactivate");
}

void TextDamageController::Deactivate() {
  if (animator) animator->SetBool(IS_MOVING_UP, false);
  gameObject->SetActive(false);
}
