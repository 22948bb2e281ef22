/*
 * Packs ticks and kind into 64 bits and unpacks them again; no time zone conversion takes place.
 */
#include "state/DateTime.h"

namespace {

constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << 62) - 1;

}  // namespace

DateTime DateTime::Local(const engine::LocalDateTime& time) { return {time.Ticks(), DateTimeKind::LOCAL}; }

// The mask keeps the ticks out of the kind's bits. UTC with 5 ticks becomes 2^62 + 5.
std::uint64_t DateTime::ToBinary() const {
  return (static_cast<std::uint64_t>(ticks) & TICKS_MASK) | (static_cast<std::uint64_t>(kind) << 62);
}

DateTime DateTime::FromBinary(std::uint64_t bits) {
  const auto kindBits = static_cast<std::uint8_t>(bits >> 62);
  const DateTimeKind kind = kindBits == 0   ? DateTimeKind::UNSPECIFIED
                            : kindBits == 1 ? DateTimeKind::UTC
                                            : DateTimeKind::LOCAL;
  // The result is never negative but can exceed MAX_TICKS, so readers of outside data must compare
  // it.
  return {static_cast<std::int64_t>(bits & TICKS_MASK), kind};
}

const char* DateTimeKindName(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::UNSPECIFIED:
      return "Unspecified";
    case DateTimeKind::UTC:
      return "Utc";
    case DateTimeKind::LOCAL:
      return "Local";
  }
  return "Unspecified";
}
