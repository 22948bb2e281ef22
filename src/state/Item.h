#pragma once
// An owned inventory item, as the record and the save file keep it.

#include <cstdint>
#include <string>

#include "state/ITEM_TYPE.h"

struct Item {
  std::string id;  // unique per owned item: "ItemGunDefault", or "Item" + the purchase's Unix milliseconds
  ITEM_TYPE type = ITEM_TYPE::GUN;
  std::string name;  // catalogue name, "gun1" ... "backpack4"
  std::int32_t level = 0;
  std::int32_t requiredSpace = 0;  // inventory cells: 2 for a gun, 1 for the rest
  bool isEquipped = false;

  Item() = default;
  // An item with only its size: no id, GUN, no name, level 0, not equipped.
  explicit Item(std::int32_t requiredSpace);
  Item(std::string id, ITEM_TYPE type, std::string name, std::int32_t level, std::int32_t requiredSpace,
       bool isEquipped);

  // "id, type, name, level, requiredSpace, isEquipped" with the kind by name and the flag as True/False,
  // as .NET's composite format prints them.
  std::string ToString() const;

  bool operator==(const Item&) const = default;
};
