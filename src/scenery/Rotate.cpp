#include "scenery/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate::Update() {
  engine::Vector3 angles = transform->LocalEulerAngles();
  // Kept within a turn, so that hours of turning lose no precision.
  angles.z = engine::WrapAngle(angles.z + rotateSpeed * SPEED_FACTOR * GetTime().deltaTime);
  transform->SetLocalEulerAngles(angles);
}
