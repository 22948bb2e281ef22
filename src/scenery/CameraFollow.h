#pragma once
// The level camera: follows its target within bounds, so the view never shows past them.

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

class CameraFollow final : public engine::Behaviour {
 public:
  engine::Transform* target = nullptr;
  // The camera's position stays inside these.
  float xMin = -2.f;
  float xMax = 2.f;
  float yMin = 0.f;
  float yMax = 0.f;

  // After every frame's updates, so it sees where the target went this frame.
  void LateUpdate() override;
};
