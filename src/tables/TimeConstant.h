#pragma once
// The times of day by the local clock and the tint of the home props in each.

#include "engine/core/Math.h"
#include "tables/TIME_OF_DAY.h"

class TimeConstant {
 public:
  static constexpr engine::Color COLOR_MORNING = engine::Color::Bytes(255, 255, 255, 255);
  static constexpr engine::Color COLOR_AFTERNOON = engine::Color::Bytes(255, 218, 218, 255);
  static constexpr engine::Color COLOR_EVENING = engine::Color::Bytes(185, 185, 185, 255);
  static constexpr int START_MORNING_HOUR = 6;
  static constexpr int START_AFTERNOON_HOUR = 12;
  static constexpr int START_EVENING_HOUR = 18;
};
