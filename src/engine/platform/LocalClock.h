#pragma once
// The device's local date and time as a service, so tests can set the date and the hour.

#include <cstdint>
#include <optional>

namespace engine {

// A local calendar date and time of day (no time zone: what the device's clock shows).
struct LocalDateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // 100-nanosecond ticks since 0001-01-01 00:00 of the proleptic Gregorian calendar.
  std::int64_t Ticks() const;
  static LocalDateTime FromTicks(std::int64_t ticks);
  // Midnight of the same day.
  LocalDateTime Date() const { return {year, month, day}; }
  auto operator<=>(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalDateTime Now() const = 0;
  // Milliseconds since the Unix epoch (for ids made from the purchase time).
  virtual std::int64_t UnixMilliseconds() const = 0;
};

// A clock that shows what a test sets.
class FixedClock final : public LocalClock {
 public:
  explicit FixedClock(LocalDateTime now = {2026, 1, 1, 12}) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  std::int64_t UnixMilliseconds() const override;
  void Set(LocalDateTime now) { now_ = now; }

 private:
  LocalDateTime now_;
};

}  // namespace engine
