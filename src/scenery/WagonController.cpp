/*
 * Takes the animator from its own object at start and sets its CAN_MOVE flag moveTime later;
 * without an animator the timer changes nothing.
 */
#include "scenery/WagonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void WagonController::Start() {
  animator = gameObject->GetComponent<engine::Animator>();
  Invoke(&WagonController::StartAnimation, moveTime, "StartAnimation");
}

void WagonController::StartAnimation() {
  if (animator) animator->SetBool(CAN_MOVE, true);
}
