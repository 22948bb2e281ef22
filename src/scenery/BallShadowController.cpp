/*
 * Copies the target's x each frame and keeps its own y and z; without a target it stays put.
 */
#include "scenery/BallShadowController.h"

#include "engine/core/GameObject.h"

void BallShadowController::Update() {
  if (!target) return;
  engine::Vector3 p = transform->Position();
  p.x = target->transform->Position().x;
  transform->SetPosition(p);
}
