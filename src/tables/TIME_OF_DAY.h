#pragma once
// The part of the day by the device's local clock; the night counts as evening.

#include <cstdint>

enum class TIME_OF_DAY : std::int32_t {
  MORNING = 0,
  AFTERNOON = 1,
  EVENING = 2,
};
