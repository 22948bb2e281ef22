/*
 * Maps the clock's hour to a part of the day afresh on each call.
 */
#include "services/ClockTimeOfDay.h"

#include "engine/platform/LocalClock.h"
#include "tables/TimeConstant.h"

TIME_OF_DAY ClockTimeOfDay::GetTimeOfDay() const { return FromHour(clock_.Now().hour); }

TIME_OF_DAY ClockTimeOfDay::FromHour(int hour) {
  if (hour >= TimeConstant::START_MORNING_HOUR && hour < TimeConstant::START_AFTERNOON_HOUR)
    return TIME_OF_DAY::MORNING;
  if (hour >= TimeConstant::START_AFTERNOON_HOUR && hour < TimeConstant::START_EVENING_HOUR)
    return TIME_OF_DAY::AFTERNOON;
  // Catches both ends of the day: 23 and 3 each fail the two ranges above.
  return TIME_OF_DAY::EVENING;
}
