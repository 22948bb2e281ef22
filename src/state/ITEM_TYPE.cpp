/*
 * Converts item kinds to and from text through one table indexed by the enumerator's value, so its
 * order must match ITEM_TYPE. Numbers outside the table pass through as decimal digits in both
 * directions.
 */
#include "state/ITEM_TYPE.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<std::string_view, 10> NAMES = {"GUN",  "HELMET",   "ARMOR", "RING",  "NECKLACE",
                                                    "BOOT", "BACKPACK", "PET",   "BRAIN", "NONE"};

}  // namespace

std::string ItemTypeName(ITEM_TYPE type) {
  const auto value = static_cast<std::int32_t>(type);
  if (value >= 0 && value < static_cast<std::int32_t>(NAMES.size())) return std::string(NAMES[value]);
  return std::to_string(value);
}

std::optional<ITEM_TYPE> ItemTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < NAMES.size(); ++i) {
    if (NAMES[i] == name) return static_cast<ITEM_TYPE>(i);
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The digits must fill the whole name: "12" gives kind 12, while "12x" gives nothing.
  if (error == std::errc() && end == name.data() + name.size() && !name.empty())
    return static_cast<ITEM_TYPE>(value);
  return std::nullopt;
}
