#pragma once
// The size of the map and the difficulty each level mode adds.

#include "tables/LEVEL_MODE.h"

class LevelConstant {
 public:
  // Entries of levelStars; mapLevel never exceeds it.
  static constexpr int MAX_MAP_LEVEL = 200;
  // Levels that exist as scenes; the next-level button stops there.
  static constexpr int CURRENT_MAX_MAP_LEVEL = 24;

  // What the mode adds to a level's difficulty; an unknown mode adds nothing.
  static constexpr float GetModeDifficulty(LEVEL_MODE mode) {
    switch (mode) {
      case LEVEL_MODE::NORMAL:
        return 0.f;
      case LEVEL_MODE::MEDIUM:
        return 0.15f;
      case LEVEL_MODE::HARD:
        return 0.3f;
      case LEVEL_MODE::HELL:
        return 0.6f;
    }
    return 0.f;
  }
};
