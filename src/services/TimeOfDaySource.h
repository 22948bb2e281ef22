#pragma once
// Whatever can tell the part of the day: the home scene's time manager, or the clock itself.

#include "tables/TIME_OF_DAY.h"

class TimeOfDaySource {
 public:
  virtual ~TimeOfDaySource() = default;
  // Asked anew on every call.
  virtual TIME_OF_DAY GetTimeOfDay() const = 0;
};
