/*
 * Copies the followed object's x each frame and keeps its own y and z; it deactivates when its
 * time is up or there is nothing to follow.
 */
#include "scenery/ShadowFollowController.h"

#include "engine/core/GameObject.h"

void ShadowFollowController::Update() {
  if (!objectToFollow) {
    Deactivate();
    return;
  }
  engine::Vector3 p = transform->Position();
  p.x = objectToFollow->transform->Position().x;
  transform->SetPosition(p);
}

void ShadowFollowController::Deactivate() { gameObject->SetActive(false); }
