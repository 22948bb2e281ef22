#pragma once
// The aiming arithmetic shared by the gun arm and the machine's guns: the dead zone, the pose that
// points an arm along the joystick, and the heading of a shot.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

class GunAim {
 public:
  // Both axes under this size leave the arm at rest.
  static constexpr float DEAD_ZONE = 0.3f;

  // How an aiming arm is posed: mirrored when aiming to the left, turned about the view axis.
  struct Pose {
    float scaleX = 1.f;
    float rotation = 0.f;  // degrees
  };

  static bool InDeadZone(engine::Vector2 stick);
  // Unsigned angle in degrees (0..180) between the right direction and the joystick.
  static float AngleFromRight(engine::Vector2 stick);
  // The arm's pose for the joystick, given its angle a from AngleFromRight.
  static Pose PoseFor(engine::Vector2 stick, float angle);
  // The heading of a shot (counter-clockwise from the right) for the joystick and its angle a.
  static float Heading(engine::Vector2 stick, float angle);
  // The angle a transform's picture is seen turned by, whatever mirroring its parents apply (that of
  // its up axis): what an unmirrored arm copies to lie over it.
  static float SeenAngle(const engine::Transform& t);
};
