#pragma once
// The kind of a hit, passed with its damage to an enemy.

#include <cstdint>

enum class DAMAGE_TYPE : std::int32_t {
  NORMAL = 0,
  CRITICAL = 1,
  HEADSHOT = 2,
  EXPLOSION = 3,
};
