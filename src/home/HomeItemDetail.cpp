/*
 * Runs the item panel as a small two-press dialogue whose state is kept in HomeManager.
 * OpenUpgradeSellPanel stores the tapped view, a copy of its item, the catalogue's boost and
 * price, and clears both press counters. The first press of a button shows the price and hides the
 * other button; the next one carries out the upgrade or the sale. Both actions change the record
 * and save it before they refresh the tapped view, the totals and the stats.
 */
#include "home/HomeItemDetail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "home/HomeManager.h"
#include "home/HomeUi.h"
#include "home/ItemCatalogue.h"
#include "inventory/InventoryItemController.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"

using engine::TextFormat;

bool HomeItemDetail::IsOnlyGun(const Item& item) const {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record || item.type != ITEM_TYPE::GUN) return false;
  // Counts the guns owned, not equipped: with two guns either may be sold, with one the sale is
  // blocked.
  return std::count_if(record->inventoryItems.begin(), record->inventoryItems.end(),
                       [](const Item& owned) { return owned.type == ITEM_TYPE::GUN; }) == 1;
}

InventoryItemController* HomeItemDetail::Sender() const {
  return home_.currentSender ? home_.currentSender->GetComponent<InventoryItemController>() : nullptr;
}

// Reads the boost stored in home_, not one looked up for the item passed in, so currentItemBoost
// must already belong to that item.
std::string HomeItemDetail::NowText(const Item& item) const {
  if (home_.currentItemBoost) return ItemCatalogue::NowText(*home_.currentItemBoost, item.level);
  return item.name;
}

void HomeItemDetail::OpenUpgradeSellPanel(engine::GameObject* sender, const Item& item) {
  home_.currentSender = sender;
  home_.currentItem = item;
  home_.hasCurrentItem = true;
  // Resetting the counters makes the first press on a newly opened item show its price; a leftover
  // 1 would upgrade or sell at once.
  home_.btnUpgradePressCount = 0;
  home_.btnSellPressCount = 0;
  home_panel::Show(home_.inventoryBackground, true);
  home_panel::Show(home_.panelUpgradeSell, true);
  const ItemCatalogue::Entry entry = ItemCatalogue::Find(item);
  // Set before NowText and the button states below, which depend on it.
  home_.currentItemBoost = entry.boost;
  home_.currentItemPrice = entry.price;
  if (home_.imgItem) {
    home_.imgItem->picture = home_.Picture(std::string(PICTURE_PATH) +
                                           std::string(ItemCatalogue::Folder(item.type)) + "/" + item.name);
  }
  home_panel::SetText(home_.textItemLevel, TextFormat::Format("LVL : {0}/10", item.level));
  home_panel::Show(home_.textItemDescription, true);
  home_panel::Show(home_.textItemUpgradeDescription, false);
  home_panel::SetText(home_.textItemDescription, NowText(item));
  if (home_.itemUpgradeBar) home_.itemUpgradeBar->SetFillAmount(0.f);
  home_panel::Show(home_.itemUpgradeBackground, false);
  // An item without a boost (a pet, a name the catalogue does not know) has nothing to upgrade.
  home_panel::Show(home_.btnItemUpgrade, true);
  // Coins and brains are not considered yet; ShowUpgradeDetail tests them once the price is on
  // screen.
  home_panel::SetUsable(home_.btnItemUpgrade, home_.textItemUpgrade,
                        item.level < ItemCatalogue::MAX_ITEM_LEVEL && home_.currentItemBoost.has_value());
  home_panel::Show(home_.btnItemSell, true);
  home_panel::SetUsable(home_.btnItemSell, home_.textItemSell, !IsOnlyGun(item));
  // Prices stay hidden until the first press of the matching button reveals them.
  for (const engine::Component* c : std::initializer_list<const engine::Component*>{
           home_.imgItemUpgradeCoin, home_.textItemUpgradeCoinPrice, home_.imgItemUpgradeBrain,
           home_.textItemUpgradeBrainPrice, home_.imgItemSellCoin, home_.textItemSellCoinPrice}) {
    home_panel::Show(c, false);
  }
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::UpgradeItem() {
  if (!home_.hasCurrentItem) return;
  // The counter stays at 1 after the first press, so further presses keep upgrading level by level
  // until the panel is opened anew.
  if (home_.btnUpgradePressCount == 0) {
    home_.btnUpgradePressCount = 1;
    ShowUpgradeDetail();
  } else {
    ProcessUpgrade();
  }
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::SellItem() {
  if (!home_.hasCurrentItem) return;
  // Works like UpgradeItem, with a counter of its own.
  if (home_.btnSellPressCount == 0) {
    home_.btnSellPressCount = 1;
    ShowSellDetail();
  } else {
    ProcessSell();
  }
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::ShowUpgradeDetail() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record || !home_.hasCurrentItem) return;
  const Item& item = home_.currentItem;
  home_panel::SetText(home_.textItemLevel, TextFormat::Format("LVL : {0}/10", item.level));
  home_panel::Show(home_.textItemDescription, false);
  home_panel::Show(home_.textItemUpgradeDescription, true);
  std::string preview =
      home_.currentItemBoost ? ItemCatalogue::PreviewText(*home_.currentItemBoost, item.level) : item.name;
  // At the top level the preview of a further step is dropped.
  if (item.level >= ItemCatalogue::MAX_ITEM_LEVEL) preview = "MAXIMUM LEVEL";
  home_panel::SetText(home_.textItemUpgradeDescription, preview);
  // With the sell button gone, the confirming press can only mean the upgrade.
  home_panel::Show(home_.btnItemSell, false);
  const int coins = ItemCatalogue::UpgradeCoinPrice(home_.currentItemPrice, item.level);
  const int brains = ItemCatalogue::UpgradeBrainPrice(item.level);
  home_panel::Show(home_.imgItemUpgradeCoin, true);
  home_panel::Show(home_.textItemUpgradeCoinPrice, true);
  home_panel::Show(home_.imgItemUpgradeBrain, true);
  home_panel::Show(home_.textItemUpgradeBrainPrice, true);
  home_panel::SetText(home_.textItemUpgradeCoinPrice, TextFormat::Format("{0}", coins));
  home_panel::SetText(home_.textItemUpgradeBrainPrice, TextFormat::Format("{0}", brains));
  const bool usable = record->totalCoins >= coins && record->totalBrains >= brains &&
                      item.level < ItemCatalogue::MAX_ITEM_LEVEL && home_.currentItemBoost.has_value();
  home_panel::SetUsable(home_.btnItemUpgrade, home_.textItemUpgrade, usable);
}

void HomeItemDetail::ProcessUpgrade() {
  GameInfoManager* record = GameInfoManager::Instance;
  // A running bar blocks the next level, so quick presses cannot buy several at once. An item
  // without a boost is refused here as well, whatever the button shows.
  if (!record || home_.IsItemUpgrading() || !home_.currentItemBoost) return;
  Item& item = home_.currentItem;
  const int level = item.level;
  const int coins = ItemCatalogue::UpgradeCoinPrice(home_.currentItemPrice, level);
  const int brains = ItemCatalogue::UpgradeBrainPrice(level);
  // Level 9 is the last that can be raised, to 10. All tests come before the first deduction.
  if (record->totalCoins < coins || level > 9 || record->totalBrains < brains) return;
  record->totalCoins -= coins;
  record->totalBrains -= brains;
  // The reference reaches home_.currentItem, so the next press already starts from the new level
  // and its price. The record holds its own entry and is updated separately in the next statement.
  item.level = level + 1;
  record->UpdateInventoryItem(item);
  record->SaveGame();
  home_panel::SetText(home_.textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  home_panel::SetText(home_.textTotalBrains, TextFormat::Format("{0}", record->totalBrains));
  // The tapped view may be gone; the upgrade is already saved by then and only the label is
  // skipped.
  if (auto* view = Sender()) {
    view->SetItem(item);
    view->ShowLevelText();
  }
  home_.LoadStats();
  home_.UpdateUIValue();
  home_.StartItemUpgradeBar();
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::ShowSellDetail() {
  if (!home_.hasCurrentItem) return;
  const Item& item = home_.currentItem;
  home_panel::SetText(home_.textItemLevel, TextFormat::Format("LVL : {0}/10", item.level));
  // Counterpart of the upgrade detail: the confirming press can only mean the sale.
  home_panel::Show(home_.btnItemUpgrade, false);
  home_panel::Show(home_.imgItemSellCoin, true);
  home_panel::Show(home_.textItemSellCoinPrice, true);
  home_panel::SetText(
      home_.textItemSellCoinPrice,
      TextFormat::Format("{0}", ItemCatalogue::SellPrice(home_.currentItemPrice, item.level)));
  home_panel::SetUsable(home_.btnItemSell, home_.textItemSell, !IsOnlyGun(item));
}

void HomeItemDetail::ProcessSell() {
  GameInfoManager* record = GameInfoManager::Instance;
  if (!record || !home_.hasCurrentItem) return;
  // Copied, together with price and level below, so the rest of the sale does not depend on
  // home_'s current item staying unchanged.
  const Item item = home_.currentItem;
  // The record's last gun stays: a level needs a gun.
  if (IsOnlyGun(item)) return;
  const int price = home_.currentItemPrice;
  const int level = item.level;
  // The coins are paid only after the record has given up the item; a failed removal ends the sale
  // without payment.
  if (!record->RemoveInventoryItem(item)) return;
  if (item.type == ITEM_TYPE::GUN) {
    // The slot that held the sold gun is the one emptied, whichever is in front.
    for (std::string& entry : record->equippedGuns) {
      if (entry == item.id) entry.clear();
    }
  }
  record->totalCoins += ItemCatalogue::SellPrice(price, level);
  record->SaveGame();
  home_panel::SetText(home_.textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  // The view leaves the inventory before HideDetails closes the panel, while Sender can still be
  // asked for it.
  if (auto* view = Sender()) view->RemoveFromInventory();
  home_.HideDetails();
  home_.LoadStats();
  home_.UpdateUIValue();
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}
