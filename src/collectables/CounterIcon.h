#pragma once
// An icon of the heads-up display that collected drops fly to: where it shows on the screen, as a
// point of the world seen through the main camera.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

class CounterIcon : public engine::Behaviour {
 public:
  // The icon's on-screen position converted to the world through the main camera. An icon that is
  // not on a screen canvas (or a scene without a camera) gives its own world position.
  engine::Vector2 getWorldPosition();  // NOLINT(readability-identifier-naming): the drops call it so

 protected:
  CounterIcon() = default;

 private:
  engine::Camera* camera_ = nullptr;  // the main camera, found on first use
};
