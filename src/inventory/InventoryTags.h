#pragma once
// Tags and drop-target kinds of the inventory's cells and slots.

#include <string_view>

namespace inventory_tags {

inline constexpr std::string_view ITEM_SLOT = "ItemSlot";            // grid cells and the joints between them
inline constexpr std::string_view EQUIPMENT_SLOT = "EquipmentSlot";  // the nine slots around the figure
inline constexpr std::string_view LOCK_IMAGE = "ImgLock";            // a locked cell's first child
inline constexpr int CELL_TARGET = 1;
inline constexpr int EQUIPMENT_TARGET = 2;

}  // namespace inventory_tags
