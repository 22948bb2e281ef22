#pragma once
// The item panel over the Inventory tab: the tapped item's picture, level and boost, and its two
// actions, each confirmed by a second press: one level up for coins and brains (to level 10), or a
// sale for coins. The record's only gun is never sold.

#include <string>
#include <string_view>

#include "state/Item.h"

namespace engine {
class GameObject;
}  // namespace engine

class HomeManager;
class InventoryItemController;

class HomeItemDetail {
 public:
  static constexpr std::string_view PICTURE_PATH = "Graphic/UI/Shop Items/";

  explicit HomeItemDetail(HomeManager& home) : home_(home) {}

  void OpenUpgradeSellPanel(engine::GameObject* sender, const Item& item);
  void UpgradeItem();
  void SellItem();
  void ShowUpgradeDetail();
  void ShowSellDetail();
  void ProcessUpgrade();
  void ProcessSell();

 private:
  // The record's only gun: its sale is refused.
  bool IsOnlyGun(const Item& item) const;
  // The boost's "now" text, or the item's plain name for an item without one.
  std::string NowText(const Item& item) const;

  // The tapped view's controller, or nullptr.
  InventoryItemController* Sender() const;

  HomeManager& home_;
};
