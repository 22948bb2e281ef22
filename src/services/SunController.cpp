/*
 * Each frame adds speed times the frame's seconds to the height; the last step may pass the limit
 * slightly.
 */
#include "services/SunController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SunController::Update() {
  const engine::Vector3 at = transform->Position();
  if (at.y > limitPosY) return;
  transform->SetPosition({at.x, at.y + speed * GetTime().deltaTime, at.z});
}
