/*
 * Copies the target's x and y, each clamped to its bounds, and keeps the camera's own z.
 */
#include "scenery/CameraFollow.h"

#include "engine/core/Transform.h"

void CameraFollow::LateUpdate() {
  if (!target) return;
  const engine::Vector3 aim = target->Position();
  const float z = transform->Position().z;
  transform->SetPosition({engine::Clamp(aim.x, xMin, xMax), engine::Clamp(aim.y, yMin, yMax), z});
}
