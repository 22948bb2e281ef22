#pragma once
// A floating text (damage figures, "HEADSHOT", "MISS", coins and brains taken): rises and fades by
// its animation, then puts itself away. Texts that come up on one spot within a moment stack upward
// instead of covering each other.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

namespace engine {
class Animator;
}

class TextDamageController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* IS_MOVING_UP = "isMovingUp";  // the animator's bool of the rise

  // Another text under the same parent this recent, this near across and not far below or above,
  // pushes a new one up by STACK_STEP (world units).
  static constexpr float STACK_SECONDS = 0.6f;
  static constexpr float STACK_NEAR_X = 0.9f;
  static constexpr float STACK_STEP = 0.42f;

  engine::Animator* animator = nullptr;  // plays the rise and fade
  float aliveDuration = 1.f;

  // Game time of the last spawn.
  double SpawnTime() const { return spawnTime_; }

  // Back to its natural size under the world canvas, and rising.
  void OnObjectSpawn() override;
  void Deactivate();

 private:
  // Moves up above every recent text it would cover.
  void StackAboveRecentTexts();

  double spawnTime_ = -1.0;
};
