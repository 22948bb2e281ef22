/*
 * Converts between calendar dates and ticks by way of a day count from 1970-01-01, which
 * UNIX_EPOCH_DAYS shifts to a count from year 1. FixedClock derives its Unix milliseconds from the
 * same ticks.
 */
#include "engine/platform/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t TICKS_PER_MS = 10'000;
constexpr std::int64_t TICKS_PER_DAY = 864'000'000'000LL;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_DAYS = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years start in March here, so a leap day comes last and January and February belong to the
  // year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
  // 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Integer division truncates towards zero, so negative days are shifted first: -1 must land in
  // era -1, not 0.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

}  // namespace

std::int64_t LocalDateTime::Ticks() const {
  const std::int64_t days = DaysFromCivil(year, month, day) + UNIX_EPOCH_DAYS;
  const std::int64_t ms = ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
  return days * TICKS_PER_DAY + ms * TICKS_PER_MS;
}

LocalDateTime LocalDateTime::FromTicks(std::int64_t ticks) {
  LocalDateTime t;
  std::int64_t days = ticks / TICKS_PER_DAY;
  // Ticks below a whole millisecond are dropped.
  std::int64_t ms = (ticks % TICKS_PER_DAY) / TICKS_PER_MS;
  CivilFromDays(days - UNIX_EPOCH_DAYS, t.year, t.month, t.day);
  t.millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  t.second = static_cast<int>(ms % 60);
  ms /= 60;
  t.minute = static_cast<int>(ms % 60);
  t.hour = static_cast<int>(ms / 60);
  return t;
}

std::int64_t FixedClock::UnixMilliseconds() const {
  // The set time is used as it stands, with no time zone offset.
  return (now_.Ticks() - UNIX_EPOCH_DAYS * TICKS_PER_DAY) / TICKS_PER_MS;
}

}  // namespace engine
