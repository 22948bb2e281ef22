#include "scenery/StarsController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void StarsController::Start() { animator = gameObject->GetComponent<engine::Animator>(); }

void StarsController::ShowStars(int totalStars) {
  // The panel may ask before its first frame has started this behaviour.
  if (!animator) animator = gameObject->GetComponent<engine::Animator>();
  if (animator) animator->SetInteger(TOTAL_STARS, totalStars);
}
