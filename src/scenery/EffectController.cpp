/*
 * Ends a pooled effect when its spawn timer fires, dropping the sign of a mirrored x scale first:
 * -1.5 becomes 1.5.
 */
#include "scenery/EffectController.h"

#include <cmath>

#include "engine/core/GameObject.h"

void EffectController::Deactive() {
  engine::Vector3 scale = transform->LocalScale();
  scale.x = std::fabs(scale.x);
  transform->SetLocalScale(scale);
  gameObject->SetActive(false);
}
