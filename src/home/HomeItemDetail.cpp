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
  return std::count_if(record->inventoryItems.begin(), record->inventoryItems.end(),
                       [](const Item& owned) { return owned.type == ITEM_TYPE::GUN; }) == 1;
}

InventoryItemController* HomeItemDetail::Sender() const {
  return home_.currentSender ? home_.currentSender->GetComponent<InventoryItemController>() : nullptr;
}

std::string HomeItemDetail::NowText(const Item& item) const {
  if (home_.currentItemBoost) return ItemCatalogue::NowText(*home_.currentItemBoost, item.level);
  return item.name;
}

void HomeItemDetail::OpenUpgradeSellPanel(engine::GameObject* sender, const Item& item) {
  home_.currentSender = sender;
  home_.currentItem = item;
  home_.hasCurrentItem = true;
  home_.btnUpgradePressCount = 0;
  home_.btnSellPressCount = 0;
  HomeUi::Show(home_.inventoryBackground, true);
  HomeUi::Show(home_.panelUpgradeSell, true);
  const ItemCatalogue::Entry entry = ItemCatalogue::Find(item);
  home_.currentItemBoost = entry.boost;
  home_.currentItemPrice = entry.price;
  if (home_.imgItem) {
    home_.imgItem->picture = home_.Picture(std::string(PICTURE_PATH) + std::string(ItemCatalogue::Folder(item.type)) +
                                           "/" + item.name);
  }
  HomeUi::SetText(home_.textItemLevel, TextFormat::Format("LVL : {0}/10", item.level));
  HomeUi::Show(home_.textItemDescription, true);
  HomeUi::Show(home_.textItemUpgradeDescription, false);
  HomeUi::SetText(home_.textItemDescription, NowText(item));
  if (home_.itemUpgradeBar) home_.itemUpgradeBar->SetFillAmount(0.f);
  HomeUi::Show(home_.itemUpgradeBackground, false);
  // An item without a boost (a pet, a name the catalogue does not know) has nothing to upgrade.
  HomeUi::Show(home_.btnItemUpgrade, true);
  HomeUi::SetUsable(home_.btnItemUpgrade, home_.textItemUpgrade,
                    item.level < ItemCatalogue::MAX_ITEM_LEVEL && home_.currentItemBoost.has_value());
  HomeUi::Show(home_.btnItemSell, true);
  HomeUi::SetUsable(home_.btnItemSell, home_.textItemSell, !IsOnlyGun(item));
  for (const engine::Component* c :
       std::initializer_list<const engine::Component*>{home_.imgItemUpgradeCoin, home_.textItemUpgradeCoinPrice,
                                                       home_.imgItemUpgradeBrain, home_.textItemUpgradeBrainPrice,
                                                       home_.imgItemSellCoin, home_.textItemSellCoinPrice}) {
    HomeUi::Show(c, false);
  }
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::UpgradeItem() {
  if (!home_.hasCurrentItem) return;
  if (home_.btnUpgradePressCount == 0) {
    home_.btnUpgradePressCount = 1;
    ShowUpgradeDetail();
  } else {
    ProcessUpgrade();
  }
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::SellItem() {
  if (!home_.hasCurrentItem) return;
  if (home_.btnSellPressCount == 0) {
    home_.btnSellPressCount = 1;
    ShowSellDetail();
  } else {
    ProcessSell();
  }
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::ShowUpgradeDetail() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record || !home_.hasCurrentItem) return;
  const Item& item = home_.currentItem;
  HomeUi::SetText(home_.textItemLevel, TextFormat::Format("LVL : {0}/10", item.level));
  HomeUi::Show(home_.textItemDescription, false);
  HomeUi::Show(home_.textItemUpgradeDescription, true);
  std::string preview = home_.currentItemBoost ? ItemCatalogue::PreviewText(*home_.currentItemBoost, item.level) : item.name;
  if (item.level >= ItemCatalogue::MAX_ITEM_LEVEL) preview = "MAXIMUM LEVEL";
  HomeUi::SetText(home_.textItemUpgradeDescription, preview);
  HomeUi::Show(home_.btnItemSell, false);
  const int coins = ItemCatalogue::UpgradeCoinPrice(home_.currentItemPrice, item.level);
  const int brains = ItemCatalogue::UpgradeBrainPrice(item.level);
  HomeUi::Show(home_.imgItemUpgradeCoin, true);
  HomeUi::Show(home_.textItemUpgradeCoinPrice, true);
  HomeUi::Show(home_.imgItemUpgradeBrain, true);
  HomeUi::Show(home_.textItemUpgradeBrainPrice, true);
  HomeUi::SetText(home_.textItemUpgradeCoinPrice, TextFormat::Format("{0}", coins));
  HomeUi::SetText(home_.textItemUpgradeBrainPrice, TextFormat::Format("{0}", brains));
  const bool usable = record->totalCoins >= coins && record->totalBrains >= brains &&
                      item.level < ItemCatalogue::MAX_ITEM_LEVEL && home_.currentItemBoost.has_value();
  HomeUi::SetUsable(home_.btnItemUpgrade, home_.textItemUpgrade, usable);
}

void HomeItemDetail::ProcessUpgrade() {
  GameInfoManager* record = GameInfoManager::Instance;
  if (!record || home_.IsItemUpgrading() || !home_.currentItemBoost) return;
  Item& item = home_.currentItem;
  const int level = item.level;
  const int coins = ItemCatalogue::UpgradeCoinPrice(home_.currentItemPrice, level);
  const int brains = ItemCatalogue::UpgradeBrainPrice(level);
  if (record->totalCoins < coins || level > 9 || record->totalBrains < brains) return;
  record->totalCoins -= coins;
  record->totalBrains -= brains;
  item.level = level + 1;
  record->UpdateInventoryItem(item);
  record->SaveGame();
  HomeUi::SetText(home_.textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  HomeUi::SetText(home_.textTotalBrains, TextFormat::Format("{0}", record->totalBrains));
  if (auto* view = Sender()) {
    view->SetItem(item);
    view->ShowLevelText();
  }
  home_.LoadStats();
  home_.UpdateUIValue();
  home_.StartItemUpgradeBar();
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeItemDetail::ShowSellDetail() {
  if (!home_.hasCurrentItem) return;
  const Item& item = home_.currentItem;
  HomeUi::SetText(home_.textItemLevel, TextFormat::Format("LVL : {0}/10", item.level));
  HomeUi::Show(home_.btnItemUpgrade, false);
  HomeUi::Show(home_.imgItemSellCoin, true);
  HomeUi::Show(home_.textItemSellCoinPrice, true);
  HomeUi::SetText(home_.textItemSellCoinPrice,
                  TextFormat::Format("{0}", ItemCatalogue::SellPrice(home_.currentItemPrice, item.level)));
  HomeUi::SetUsable(home_.btnItemSell, home_.textItemSell, !IsOnlyGun(item));
}

void HomeItemDetail::ProcessSell() {
  GameInfoManager* record = GameInfoManager::Instance;
  if (!record || !home_.hasCurrentItem) return;
  const Item item = home_.currentItem;
  // The record's last gun stays: a level needs a gun.
  if (IsOnlyGun(item)) return;
  const int price = home_.currentItemPrice;
  const int level = item.level;
  if (!record->RemoveInventoryItem(item)) return;
  if (item.type == ITEM_TYPE::GUN) {
    // The slot that held the sold gun is the one emptied, whichever is in front.
    for (std::string& entry : record->equippedGuns) {
      if (entry == item.id) entry.clear();
    }
  }
  record->totalCoins += ItemCatalogue::SellPrice(price, level);
  record->SaveGame();
  HomeUi::SetText(home_.textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  if (auto* view = Sender()) view->RemoveFromInventory();
  home_.HideDetails();
  home_.LoadStats();
  home_.UpdateUIValue();
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}
