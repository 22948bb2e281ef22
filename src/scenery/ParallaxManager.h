#pragma once
// Moves the background layers with the camera by their depth: a layer at z = 0 stays where it is,
// one at a larger z follows the camera more, so it looks farther away.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class ParallaxManager final : public engine::Behaviour {
 public:
  // After the camera has followed its target this frame.
  static constexpr int EXECUTION_ORDER = 100;

  std::vector<engine::Transform*> backgrounds;  // the layers, each at its depth z
  float smoothing = 1.f;             // per second: the share of the way to its place a layer goes each frame
  engine::Transform* cam = nullptr;  // the main camera's, taken on creation
  engine::Vector3 previousCamPos{};
  std::vector<float> parallaxScales;  // -(z of each layer)

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};
