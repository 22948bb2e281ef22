#pragma once
// A floating text (damage figures, "HEADSHOT", "MISS", coins and brains taken): rises and fades by
// its animation, then puts itself away. Texts that come up on one spot within a moment stack upward
// instead of covering each other.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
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
  // A stack rises at most this far above the spot; past it, a text starts a column beside the spot
  // (right, then left), so a long fight's texts neither climb over the display nor pile up unread.
  static constexpr float MAX_STACK_RISE = 4.f * STACK_STEP;
  static constexpr float COLUMN_STEP = STACK_NEAR_X + 0.1f;

  engine::Animator* animator = nullptr;  // plays the rise and fade
  float aliveDuration = 1.f;

  // Game time of the last spawn.
  double SpawnTime() const { return spawnTime_; }

  // Back to its natural size under the world canvas, and rising.
  void OnObjectSpawn() override;
  void Deactivate();

 private:
  // Moves up above every recent text it would cover, in the first column with room.
  void StackAboveRecentTexts();
  // Where a text coming up at `at` goes: above every recent text it would cover there.
  engine::Vector3 StackedAbove(engine::Vector3 at) const;

  double spawnTime_ = -1.0;
};
