/*
 * Moves the camera along x alone, to the target's x plus lead, clamped: 2 + 2 gives 3.
 */
#include "content/testlevel/TestCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

void TestCamera::LateUpdate() {
  if (!target) return;
  engine::Vector3 p = transform->Position();
  p.x = engine::Clamp(target->Position().x + lead, minX, maxX);
  transform->SetPosition(p);
}

}  // namespace content
