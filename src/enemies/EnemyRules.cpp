/*
 * Gives enemies their link to the level's difficulty and the rounding used when values scale with
 * it. Level() may return null, so callers test it before they pass the level on to the two factor
 * functions.
 */
#include "enemies/EnemyRules.h"

#include <cmath>

#include "level/LevelManager.h"

const LevelManager* EnemyRules::Level() { return LevelManager::Instance; }

float EnemyRules::BaseDifficulty(const LevelManager& level) { return level.levelDifficulty; }

float EnemyRules::Difficulty(const LevelManager& level) { return level.GetLevelDifficulty(); }

float EnemyRules::Scaled(float value, float factor) {
  // The product is formed in float and only then rounded: 5 × 0.5 = 2.5 gives 2, and 7 × 0.5 = 3.5
  // gives 4.
  const float product = value * factor;
  return static_cast<float>(std::nearbyint(static_cast<double>(product)));
}

std::string_view EnemyRules::GetTextDamage(DAMAGE_TYPE type) {
  switch (type) {
    case DAMAGE_TYPE::NORMAL:
    case DAMAGE_TYPE::EXPLOSION:
      return "TextDamage";
    case DAMAGE_TYPE::CRITICAL:
      return "TextCriticalDamage";
    case DAMAGE_TYPE::HEADSHOT:
      return "TextHeadshotDamage";
  }
  return "";
}
