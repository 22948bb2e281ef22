/*
 * Sells catalogue items and keeps the shop's panels in step with the player's record. An item is
 * named by the current tab and a number from 1: together they give a key such as "gun3", by which
 * price and required level are looked up. SwitchTab sets currentTab, and OpenDetail, CloseDetail
 * and BuyItem all read it, so a tab must be chosen first; OpenPanel does this. Coins and owned
 * items live in GameInfoManager, and isAlertShowed keeps one banner from following another too
 * soon.
 */
#include "home/ShopManager.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/BoughtItemId.h"
#include "home/HomeManager.h"
#include "home/HomeUi.h"
#include "home/HouseManager.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"
#include "tables/ShopItemsConstant.h"

using engine::TextFormat;

namespace {

using SIC = ShopItemsConstant;

// A tab's name must match the strings tested in ViewOf, and its type needs a case in both Price
// and RequiredLevel. The last number is the room one item takes: 2 for a gun, 1 for the rest.
constexpr std::array<ShopManager::Tab, 7> TABS{{
    {"Gun", ITEM_TYPE::GUN, "gun{0}", 2},
    {"Helmet", ITEM_TYPE::HELMET, "helmet{0}", 1},
    {"Armor", ITEM_TYPE::ARMOR, "armor{0}", 1},
    {"Ring", ITEM_TYPE::RING, "ring{0}", 1},
    {"Necklace", ITEM_TYPE::NECKLACE, "necklace{0}", 1},
    {"Boot", ITEM_TYPE::BOOT, "boot{0}", 1},
    {"Backpack", ITEM_TYPE::BACKPACK, "backpack{0}", 1},
}};

// A missing key gives 0 instead of failing. As a price, 0 makes BuyItem refuse the item; as a
// level, it asks nothing of the player.
template <typename Table>
int Look(const Table& table, std::string_view key) {
  return table.Contains(key) ? table[key] : 0;
}

engine::GameObject* Child(const engine::Image* detail, std::string_view name) {
  return detail ? detail->gameObject->FindChild(name) : nullptr;
}

}  // namespace

// The result points into TABS, so it stays valid for the whole run. An unknown name gives nullptr,
// as does the empty currentTab before the first SwitchTab.
const ShopManager::Tab* ShopManager::FindTab(std::string_view tabName) {
  for (const Tab& tab : TABS) {
    if (tab.name == tabName) return &tab;
  }
  return nullptr;
}

int ShopManager::Price(const Tab& tab, std::string_view key) {
  switch (tab.type) {
    case ITEM_TYPE::GUN:
      return Look(SIC::GUN_PRICES, key);
    case ITEM_TYPE::HELMET:
      return Look(SIC::HELMET_PRICES, key);
    case ITEM_TYPE::ARMOR:
      return Look(SIC::ARMOR_PRICES, key);
    case ITEM_TYPE::RING:
      return Look(SIC::RING_PRICES, key);
    case ITEM_TYPE::NECKLACE:
      return Look(SIC::NECKLACE_PRICES, key);
    case ITEM_TYPE::BOOT:
      return Look(SIC::BOOT_PRICES, key);
    case ITEM_TYPE::BACKPACK:
      return Look(SIC::BACKPACK_PRICES, key);
    default:
      return 0;
  }
}

int ShopManager::RequiredLevel(const Tab& tab, std::string_view key) {
  switch (tab.type) {
    case ITEM_TYPE::GUN:
      return Look(SIC::GUN_REQUIRED_LEVELS, key);
    case ITEM_TYPE::HELMET:
      return Look(SIC::HELMET_REQUIRED_LEVELS, key);
    case ITEM_TYPE::ARMOR:
      return Look(SIC::ARMOR_REQUIRED_LEVELS, key);
    case ITEM_TYPE::RING:
      return Look(SIC::RING_REQUIRED_LEVELS, key);
    case ITEM_TYPE::NECKLACE:
      return Look(SIC::NECKLACE_REQUIRED_LEVELS, key);
    case ITEM_TYPE::BOOT:
      return Look(SIC::BOOT_REQUIRED_LEVELS, key);
    case ITEM_TYPE::BACKPACK:
      return Look(SIC::BACKPACK_REQUIRED_LEVELS, key);
    default:
      return 0;
  }
}

// The details member points at this manager's own vector, not a copy. An unknown name gives three
// null pointers, so callers test each one before use.
ShopManager::TabView ShopManager::ViewOf(std::string_view tabName) {
  if (tabName == "Gun") return {btnGun, panelGuns, &panelDetailGuns};
  if (tabName == "Helmet") return {btnHelmet, panelHelmets, &panelDetailHelmets};
  if (tabName == "Armor") return {btnArmor, panelArmors, &panelDetailArmors};
  if (tabName == "Ring") return {btnRing, panelRings, &panelDetailRings};
  if (tabName == "Necklace") return {btnNecklace, panelNecklaces, &panelDetailNecklaces};
  if (tabName == "Boot") return {btnBoot, panelBoots, &panelDetailBoots};
  if (tabName == "Backpack") return {btnBackpack, panelBackpacks, &panelDetailBackpacks};
  return {nullptr, nullptr, nullptr};
}

// Item numbers start at 1 and entries at 0: with 12 details, item 12 is entry 11, while items 0
// and 13 give nullptr.
engine::Image* ShopManager::Detail(int itemIndex) {
  const TabView view = ViewOf(currentTab);
  if (!view.details || itemIndex < 1 || itemIndex > static_cast<int>(view.details->size())) return nullptr;
  return (*view.details)[static_cast<std::size_t>(itemIndex - 1)];
}

void ShopManager::OpenPanel() {
  home_panel::Show(houseBackground, true);
  home_panel::Show(panelShop, true);
  // Cleared so that the first purchase after opening can show its banner; HideDetails below takes
  // any old banner off the screen.
  isAlertShowed = false;
  SwitchTab("Gun");
  HideDetails();
  if (const GameInfoManager* record = GameInfoManager::Instance) {
    home_panel::SetText(textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  }
}

void ShopManager::SwitchTab(std::string_view tabName) {
  currentTab = std::string(tabName);
  // Every tab is reset before one is marked, so the previous tab need not be remembered. With an
  // unknown name all pages stay hidden.
  for (const Tab& tab : TABS) {
    const TabView view = ViewOf(tab.name);
    if (view.button) view.button->transform->SetLocalScale({1.f, 1.f, 1.f});
    home_panel::Show(view.page, false);
  }
  const TabView view = ViewOf(tabName);
  if (view.page) {
    if (view.button) view.button->transform->SetLocalScale({1.2f, 1.2f, 1.f});
    home_panel::Show(view.page, true);
    if (auto* scroll = view.page->gameObject->GetComponent<engine::ScrollRect>()) {
      // A tab opens at the same place in its list each time, not where it was last left.
      scroll->SetVerticalNormalizedPosition(1.f);
    }
  }
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void ShopManager::HideDetails() {
  home_panel::Show(detailBackground, false);
  // Covers all tabs, not just the current one, since a detail may have been left open on another.
  for (const Tab& tab : TABS) {
    if (std::vector<engine::Image*>* details = ViewOf(tab.name).details) {
      for (engine::Image* detail : *details) home_panel::Show(detail, false);
    }
  }
  home_panel::Show(imgShopAlert, false);
}

void ShopManager::OpenDetail(int itemIndex) {
  const Tab* tab = FindTab(currentTab);
  engine::Image* detail = Detail(itemIndex);
  const GameInfoManager* record = GameInfoManager::Instance;
  // Checked before anything is shown, so a bad index or a missing record leaves the screen as it
  // was.
  if (!tab || !detail || !record) return;
  home_panel::Show(detailBackground, true);
  home_panel::Show(detail, true);
  const std::string key = TextFormat::Format(tab->keyFormat, itemIndex);
  const int required = RequiredLevel(*tab, key);
  const int price = Price(*tab, key);
  if (engine::GameObject* level = Child(detail, "Txt-RequiredLevel")) {
    if (auto* text = level->GetComponent<engine::Text>()) {
      // Reaching the level exactly is enough: for a required level of 5, level 5 gets the OK
      // colour and level 4 does not.
      text->color =
          record->level < required ? SIC::COLOR_REQUIRED_LEVEL_NOT_OK : SIC::COLOR_REQUIRED_LEVEL_OK;
    }
  }
  if (engine::GameObject* buy = Child(detail, "Btn-Buy")) {
    const bool usable = record->level >= required && record->totalCoins >= price;
    if (auto* button = buy->GetComponent<engine::Button>()) button->SetInteractable(usable);
    const engine::Color colour = usable ? engine::Color::White() : home_panel::DIMMED;
    // Tints at most the first two children of the button; a button with fewer, or a child without
    // a graphic, is tolerated.
    for (int i = 0; i < 2 && i < buy->transform->ChildCount(); ++i) {
      if (auto* graphic = buy->transform->GetChild(i)->gameObject->GetComponent<engine::Graphic>()) {
        graphic->color = colour;
      }
    }
  }
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

// The number is resolved against currentTab, so a detail has to be closed before the tab changes.
void ShopManager::CloseDetail(int itemIndex) {
  home_panel::Show(detailBackground, false);
  home_panel::Show(Detail(itemIndex), false);
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLOSE);
}

void ShopManager::BuyItem(int itemIndex) {
  const Tab* tab = FindTab(currentTab);
  GameInfoManager* record = GameInfoManager::Instance;
  if (!tab || !record || itemIndex < 1) return;
  const std::string key = TextFormat::Format(tab->keyFormat, itemIndex);
  const int price = Price(*tab, key);
  // Not a catalogue item: nothing to sell.
  if (price <= 0) return;
  // Without a HomeManager there is no way to tell the free room, and the purchase is refused.
  const bool room = HomeManager::Instance && HomeManager::Instance->IsItemSlotAvailable(tab->space);
  if (!room) {
    // While a banner is up, another attempt is still refused, but without restarting the banner or
    // the error sound.
    if (!isAlertShowed) {
      ShowMessage(SIC::MESSAGE_BUY_ITEM_INVENTORY_FULL, SIC::COLOR_BUY_NOT_OK);
      home_panel::PlaySound(SoundConstant::SFX_BUTTON_ERROR);
    }
    return;
  }
  // Coins equal to the price are enough and leave 0.
  if (record->totalCoins < price) return;
  record->totalCoins -= price;
  // The id is made from the items already owned and the clock, so it must be made before the new
  // item joins the list.
  const std::string id =
      BoughtItemId::Make(record->inventoryItems, GetEngine().platform.Clock().UnixMilliseconds());
  record->inventoryItems.emplace_back(id, tab->type, key, 0, tab->space, false);
  // Saved only once both the coins and the item have changed, so the save never holds one without
  // the other.
  record->SaveGame();
  home_panel::SetText(textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  if (!isAlertShowed) ShowMessage(SIC::MESSAGE_BUY_ITEM_SUCCESS, SIC::COLOR_BUY_ITEM_OK);
  CloseDetail(itemIndex);
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_BUY);
}

void ShopManager::ShowMessage(std::string_view message, engine::Color colour) {
  isAlertShowed = true;
  home_panel::Show(imgShopAlert, true);
  if (auto* animator = imgShopAlert ? imgShopAlert->gameObject->GetComponent<engine::Animator>() : nullptr) {
    animator->SetBool(IS_SHOWING, true);
  }
  if (textShopMessage) {
    textShopMessage->text = std::string(message);
    textShopMessage->color = colour;
  }
  Invoke(&ShopManager::HideMessage, MESSAGE_DURATION, "HideMessage");
}

void ShopManager::HideMessage() {
  // Cleared before the check below, so later purchases can show a banner again even if this one is
  // already hidden.
  isAlertShowed = false;
  if (!home_panel::Shown(imgShopAlert)) return;
  if (auto* animator = imgShopAlert->gameObject->GetComponent<engine::Animator>()) {
    // Only flips the animator's bool; the image itself is switched off in HideDetails and
    // ClosePanel.
    animator->SetBool(IS_SHOWING, false);
  }
}

void ShopManager::ClosePanel() {
  // Must come before the banner is hidden: HideMessage returns early for a hidden banner and would
  // leave its animator bool set.
  HideMessage();
  home_panel::Show(imgShopAlert, false);
  home_panel::Show(houseBackground, false);
  home_panel::Show(panelShop, false);
  if (HouseManager::Instance) HouseManager::Instance->SetHouseClosed();
}
