/*
 * Moves a flying bird right each frame until its x has passed limitPosX, then puts it back at the
 * x it had on start.
 */
#include "scenery/BirdController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BirdController::Start() {
  if (animator) animator->SetBool(IS_FLYING, isFlying);
  startPosX = transform->Position().x;
}

void BirdController::Update() {
  if (!isFlying) return;
  engine::Vector3 p = transform->Position();
  if (p.x <= limitPosX) {
    p.x += speed * GetTime().deltaTime;
  } else {
    p.x = startPosX;
  }
  transform->SetPosition(p);
}
