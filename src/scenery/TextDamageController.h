#pragma once
// A floating text (damage figures, "HEADSHOT", "MISS", coins and brains taken): rises and fades by
// its animation, then puts itself away.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

namespace engine {
class Animator;
}

class TextDamageController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* IS_MOVING_UP = "isMovingUp";  // the animator's bool of the rise

  engine::Animator* animator = nullptr;  // plays the rise and fade
  float aliveDuration = 1.f;

  // Back to its natural size under the world canvas, and rising.
  void OnObjectSpawn() override;
  void Deactivate();
};
