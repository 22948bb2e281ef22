/*
 * Copies its target's position each frame, staying where it is without one, until the timer set on
 * spawn deactivates it.
 */
#include "scenery/DamageBoostEffectController.h"

#include "engine/core/GameObject.h"

void DamageBoostEffectController::Update() {
  if (target) transform->SetPosition(target->Position());
}

void DamageBoostEffectController::Deactivate() { gameObject->SetActive(false); }
