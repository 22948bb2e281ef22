#pragma once
// The part of the day read straight from a local clock: from 6 morning, from 12 afternoon, from 18
// evening, and the hours before 6 count as evening.

#include "services/TimeOfDaySource.h"

namespace engine {
class LocalClock;
}

class ClockTimeOfDay final : public TimeOfDaySource {
 public:
  explicit ClockTimeOfDay(const engine::LocalClock& clock) : clock_(clock) {}
  TIME_OF_DAY GetTimeOfDay() const override;

  // Hour 0..23 of the local clock.
  static TIME_OF_DAY FromHour(int hour);

 private:
  const engine::LocalClock& clock_;
};
