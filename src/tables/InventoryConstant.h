#pragma once
// Colours of the inventory cells while dragging, and the prices of the extra rows.

#include "engine/core/Math.h"
#include "tables/ConstantMap.h"

class InventoryConstant {
 public:
  static constexpr engine::Color COLOR_ITEM_SLOT_NORMAL = engine::Color::Bytes(255, 255, 255, 255);
  static constexpr engine::Color COLOR_ITEM_SLOT_DROPPABLE = engine::Color::Bytes(52, 255, 64, 255);
  static constexpr engine::Color COLOR_ITEM_SLOT_UNDROPPABLE = engine::Color::Bytes(255, 50, 38, 255);
  static constexpr engine::Color COLOR_MATCHED_ITEM_TYPE = engine::Color::Bytes(250, 255, 52, 255);
  // Coin price of each purchasable row; rows 1 to 5 are always open.
  static constexpr auto ROW_PRICES = MakeConstantMap<int>(
      {{"Row6", 10000}, {"Row7", 20000}, {"Row8", 50000}, {"Row9", 80000}, {"Row10", 100000}});
};
