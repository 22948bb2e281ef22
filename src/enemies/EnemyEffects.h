#pragma once
// What an enemy shows and plays when it is hit or dies: pooled effects, floating texts, drops and
// sounds. Each does nothing when its pooler or the sound manager is missing from the scene.

#include <string_view>

#include "engine/core/Math.h"
#include "tables/DAMAGE_TYPE.h"

namespace engine {
class Transform;
}  // namespace engine

class EnemyEffects {
 public:
  // Height over the enemy's position of its damage figure, and of the word "HEADSHOT".
  static constexpr float DAMAGE_TEXT_HEIGHT = 0.8f;
  static constexpr float HEADSHOT_TEXT_HEIGHT = 1.2f;
  static constexpr const char* HEADSHOT_TEXT = "HEADSHOT";

  static void SpawnEffect(std::string_view tag, engine::Vector3 position, float scaleX = 1.f,
                          engine::Vector3 rotation = {}, engine::Transform* parent = nullptr);
  // The damage figure over an enemy standing at position (and the word on a head shot), under the
  // world canvas.
  static void SpawnDamageTaken(float damage, DAMAGE_TYPE type, engine::Vector3 position,
                               engine::Transform* worldCanvas);
  static void SpawnCollectable(std::string_view tag, engine::Vector3 position);
  static void PlaySound(std::string_view name);
  // The first of four names, each a quarter of the draw r in [0, 1].
  static std::string_view PickQuarter(float r, std::string_view first, std::string_view second,
                                      std::string_view third, std::string_view fourth);
};
