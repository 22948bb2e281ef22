#pragma once
// The shadow of the home scene's ball: keeps under the ball along the ground.

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

class BallShadowController final : public engine::Behaviour {
 public:
  engine::GameObject* target = nullptr;  // the ball

  void Update() override;
};
