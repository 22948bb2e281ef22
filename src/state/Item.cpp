/*
 * Builds items and prints them as one comma-separated line, taking the kind's text from
 * ItemTypeName.
 */
#include "state/Item.h"

#include <utility>

// Fields not listed here keep their defaults from the header.
Item::Item(std::int32_t itemRequiredSpace) : requiredSpace(itemRequiredSpace) {}

Item::Item(std::string itemId, ITEM_TYPE itemType, std::string itemName, std::int32_t itemLevel,
           std::int32_t itemRequiredSpace, bool itemIsEquipped)
    : id(std::move(itemId)),
      type(itemType),
      name(std::move(itemName)),
      level(itemLevel),
      requiredSpace(itemRequiredSpace),
      isEquipped(itemIsEquipped) {}

// The flag is spelled out because std::to_string would print 1 or 0.
std::string Item::ToString() const {
  return id + ", " + ItemTypeName(type) + ", " + name + ", " + std::to_string(level) + ", " +
         std::to_string(requiredSpace) + ", " + (isEquipped ? "True" : "False");
}
