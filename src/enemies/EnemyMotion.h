#pragma once
// What the zombies and the boss do alike with their bodies: face the stickman, and tell when a strike's
// animation has played out.

#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

class EnemyMotion {
 public:
  // Turns self towards target (the horizontal scale flips to ±localScaleX) and keeps the overhead
  // canvas readable by giving it the matching sign of canvasLocalScaleX. Either may be missing.
  static void FaceTowards(engine::Transform& self, const engine::Transform* target, float localScaleX,
                          engine::Transform* canvas, float canvasLocalScaleX);
  // The "Attack" state has run past its end and is not blending away.
  static bool AttackEnded(const engine::Animator& animator);
};
