#pragma once
// The item panel over the Inventory tab: the tapped item's picture, level and boost, and its two
// actions, each confirmed by a second press: one level up for coins and brains (to level 10), or a
// sale for coins. The record's only gun is never sold.

#include <optional>

#include "state/Item.h"
#include "tables/ItemBoost.h"

class HomeManager;
class InventoryItemController;

class HomeItemDetail {
 public:
  static constexpr std::string_view PICTURE_PATH = "Graphic/UI/Shop Items/";

  explicit HomeItemDetail(HomeManager& home) : home_(home) {}

  void OpenUpgradeSellPanel(InventoryItemController* sender, const Item& item);
  void UpgradeItem();
  void SellItem();
  void ShowUpgradeDetail();
  void ShowSellDetail();
  void ProcessUpgrade();
  void ProcessSell();

  const std::optional<ItemBoost>& CurrentItemBoost() const { return currentItemBoost_; }
  int CurrentItemPrice() const { return currentItemPrice_; }

 private:
  // The record's only gun: its sale is refused.
  bool IsOnlyGun(const Item& item) const;
  // The boost's "now" text, or the item's plain name for an item without one.
  std::string NowText(const Item& item) const;

  HomeManager& home_;
  std::optional<ItemBoost> currentItemBoost_;
  int currentItemPrice_ = 0;
};
