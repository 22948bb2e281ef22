#pragma once
// The difficulty mode of a level run; every run starts in NORMAL.

#include <cstdint>

enum class LEVEL_MODE : std::int32_t {
  NORMAL = 0,
  MEDIUM = 1,
  HARD = 2,
  HELL = 3,
};
