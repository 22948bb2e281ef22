#pragma once
// A date and time as .NET keeps it: 100 ns ticks since 0001-01-01 and whether it is local, UTC or neither.

#include <cstdint>

#include "engine/platform/LocalClock.h"

enum class DateTimeKind : std::uint8_t { UNSPECIFIED = 0, UTC = 1, LOCAL = 2 };

struct DateTime {
  // 9999-12-31 23:59:59.9999999, the last tick .NET accepts.
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999LL;

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::UNSPECIFIED;

  // A local date and time, as the device's clock shows it.
  static DateTime Local(const engine::LocalDateTime& time);
  engine::LocalDateTime ToLocalDateTime() const { return engine::LocalDateTime::FromTicks(ticks); }

  // The 8 bytes of the save file: ticks in the low 62 bits, the kind in the top 2.
  std::uint64_t ToBinary() const;
  // Kind 3 (local, in the repeated hour of a daylight-saving change) reads as local.
  static DateTime FromBinary(std::uint64_t bits);

  bool operator==(const DateTime&) const = default;
};

// "Unspecified", "Utc" or "Local", as .NET names the kinds.
const char* DateTimeKindName(DateTimeKind kind);
