#pragma once
// What the stickman's parts show and play: sounds, pooled effects and floating texts, each left out
// when its manager is not in the scene.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

class StickmanFeedback {
 public:
  static void PlaySound(std::string_view name);
  static void SpawnEffect(std::string_view tag, engine::Vector3 position);
  // A floating text under the world canvas (canvas may be null: the pooler's own parent is used).
  static void SpawnText(engine::Transform* canvas, std::string_view tag, std::string_view text,
                        engine::Vector3 position);
};
