#pragma once
// The numbers every enemy shares: the level's difficulty factors, how configured values scale with
// them, and the pool tag of a damage figure.

#include <string_view>

#include "tables/DAMAGE_TYPE.h"

class LevelManager;

class EnemyRules {
 public:
  // The level's base factor (levelDifficulty) and the factor with the mode's addition
  // (GetLevelDifficulty). An enemy outside a level (no level manager) keeps its configured values.
  static const LevelManager* Level();
  static float BaseDifficulty(const LevelManager& level);
  static float Difficulty(const LevelManager& level);

  // value × factor, to the nearest whole number with halves to the even neighbour.
  static float Scaled(float value, float factor);

  // Pool tag of the floating damage figure: "TextDamage", "TextCriticalDamage",
  // "TextHeadshotDamage", or "" (no text) for an unknown kind.
  static std::string_view GetTextDamage(DAMAGE_TYPE type);
};
