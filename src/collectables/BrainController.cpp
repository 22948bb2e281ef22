/*
 * Starts a spawned drop with the brain icon's position, or a point offset from its own when there
 * is no icon, then pushes it upward and schedules its deactivation.
 */
#include "collectables/BrainController.h"

#include "collectables/BrainIcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void BrainController::OnObjectSpawn() {
  const engine::Vector2 here = transform->Position().XY();
  ResetDrop(BrainIcon::Instance ? BrainIcon::Instance->getWorldPosition()
                                : here + engine::Vector2{0.f, NO_ICON_RISE});
  AddImpulse({0.f, GetRandom().Range(MIN_FORCE_Y, MAX_FORCE_Y)});
  Invoke(&BrainController::Deactive, aliveDuration, "Deactive");
}

void BrainController::Deactive() { gameObject->SetActive(false); }
