#pragma once
// The kind of an owned item; a 32-bit enumeration in the save file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ITEM_TYPE : std::int32_t {
  GUN = 0,
  HELMET = 1,
  ARMOR = 2,
  RING = 3,
  NECKLACE = 4,
  BOOT = 5,
  BACKPACK = 6,
  PET = 7,
  BRAIN = 8,
  NONE = 9,  // no kind
};

// The enumerator's name ("GUN" ... "NONE"); a value outside the enumeration prints as its number, as .NET
// does.
std::string ItemTypeName(ITEM_TYPE type);
// The kind named by an enumerator name, or by the number that ItemTypeName prints for other values.
std::optional<ITEM_TYPE> ItemTypeFromName(std::string_view name);
