#pragma once
// The test scene's camera: follows the stickman, who stands a little left of the middle (the aiming
// joystick covers the right), without showing past the ends of the ground.

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace content {

class TestCamera final : public engine::Behaviour {
 public:
  engine::Transform* target = nullptr;
  float lead = 2.f;   // how far the view's centre is ahead of the target, world units
  float minX = -3.f;  // the view's centre stays between these
  float maxX = 3.f;

  void LateUpdate() override;
};

}  // namespace content
