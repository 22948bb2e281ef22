#pragma once
// The test scene's camera: keeps the stickman in the middle of the view, without showing past the
// ends of the ground.

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace content {

class TestCamera final : public engine::Behaviour {
 public:
  engine::Transform* target = nullptr;
  float minX = -3.f;  // the view's centre stays between these
  float maxX = 3.f;

  void LateUpdate() override;
};

}  // namespace content
