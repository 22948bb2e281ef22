#pragma once
// The home panel: the backdrop and panel that the "Home" house opens, its three tabs (Inventory,
// Skill, Ability) with their root panels, the detail panels over them, the close button, the home
// screen's counters and the three one-second upgrade bars (item, skill, ability).
//
// A facade: the frame (tabs, details, bars) is here; each tab's rules live in a part of their own
// (HomeStats, HomeSkills, HomeAbilities, HomeInventory, HomeItemDetail) that reads and sets the
// scene's fields below.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "engine/render/Picture.h"
#include "home/HomeAbilities.h"
#include "home/HomeInventory.h"
#include "home/HomeItemDetail.h"
#include "home/HomeSkills.h"
#include "home/HomeStats.h"
#include "home/HousePanel.h"
#include "home/UpgradeProgress.h"
#include "inventory/InventoryPanel.h"
#include "state/GunSlotSource.h"
#include "state/Item.h"
#include "tables/ItemBoost.h"

class HomeTabs;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the inventory grid, as the scene lays it out.
struct RowCells {
  std::string rowName;                // "Row1" ... "Row10"
  std::vector<engine::Image*> cells;  // left to right
  engine::Image* imgRowLocked = nullptr;
};

struct SkillBackground {
  std::string name;  // the skill's key, e.g. "Health"
  engine::Image* background = nullptr;
};

struct AbilityBackground {
  std::string name;  // "Mine", "Grenade" or "SUV"
  engine::Image* background = nullptr;
};

class HomeManager final : public engine::Behaviour,
                          public engine::SceneInstance<HomeManager>,
                          public HousePanel,
                          public GunSlotSource,
                          public InventoryPanel {
 public:
  static constexpr const char* TAB_INVENTORY = "Inventory";
  static constexpr const char* TAB_SKILL = "Skill";
  static constexpr const char* TAB_ABILITY = "Ability";
  // Anchored x of the close button, the same on every tab: at the abilities' narrower list it would
  // lie on the row of tabs, over the Ability tab's label.
  static constexpr float CLOSE_X = -5.7f;
  // The abilities' list ends this far left of the card's right edge.
  static constexpr float CLOSE_X_ABILITY = -658.f;
  static constexpr float SELECTED_TAB_SCALE = 1.2f;

  // Frame.
  engine::Image* houseBackground = nullptr;  // the backdrop of the open house panel
  engine::Image* panelHome = nullptr;
  engine::Button* btnInventory = nullptr;
  engine::Button* btnSkill = nullptr;
  engine::Button* btnAbility = nullptr;
  engine::Image* panelEquipments = nullptr;
  engine::Image* panelInventory = nullptr;
  engine::Image* panelCells = nullptr;  // the scrolling grid area (carries the ScrollRect)
  engine::Image* panelSkills = nullptr;
  engine::Image* panelAbilities = nullptr;
  engine::Image* inventoryBackground = nullptr;  // the backdrop behind any detail panel

  // Stats.
  engine::Text* textGunIndex = nullptr;
  engine::Text* textDamageStat = nullptr;
  engine::Text* textHealthStat = nullptr;
  engine::Text* textMagicStat = nullptr;
  engine::Text* textDefenseStat = nullptr;
  engine::Text* textDodgeStat = nullptr;
  engine::Text* textSpeedStat = nullptr;

  // Row unlock.
  engine::Image* panelUnlockRow = nullptr;
  engine::Text* textUnlock = nullptr;
  engine::Button* btnUnlockRowYes = nullptr;
  engine::Text* textUnlockRowYes = nullptr;

  // Item upgrade and sale.
  engine::Image* panelUpgradeSell = nullptr;
  engine::Image* imgItem = nullptr;
  engine::Text* textItemLevel = nullptr;
  engine::Text* textItemDescription = nullptr;
  engine::Text* textItemUpgradeDescription = nullptr;
  engine::Image* itemUpgradeBackground = nullptr;
  engine::Image* itemUpgradeBar = nullptr;
  engine::Button* btnItemUpgrade = nullptr;
  engine::Text* textItemUpgrade = nullptr;
  engine::Image* imgItemUpgradeCoin = nullptr;
  engine::Text* textItemUpgradeCoinPrice = nullptr;
  engine::Image* imgItemUpgradeBrain = nullptr;
  engine::Text* textItemUpgradeBrainPrice = nullptr;
  engine::Button* btnItemSell = nullptr;
  engine::Text* textItemSell = nullptr;
  engine::Image* imgItemSellCoin = nullptr;
  engine::Text* textItemSellCoinPrice = nullptr;

  // Skills.
  engine::Text* textSkillPoints = nullptr;
  engine::Image* panelSkillUpgrade = nullptr;
  engine::Image* imgSkill = nullptr;
  engine::Text* textSkillLevel = nullptr;
  engine::Text* textSkillUpgradeDescription = nullptr;
  engine::Image* skillUpgradeBackground = nullptr;
  engine::Image* skillUpgradeBar = nullptr;
  engine::Button* btnSkillUpgrade = nullptr;
  engine::Text* textSkillUpgrade = nullptr;

  // Abilities.
  engine::Image* panelAbilityUpgrade = nullptr;
  engine::Image* imgAbility = nullptr;
  engine::Text* textAbilityLevel = nullptr;
  engine::Text* textAbilityUpgradeDescription = nullptr;
  engine::Image* abilityUpgradeBackground = nullptr;
  engine::Image* abilityUpgradeBar = nullptr;
  engine::Button* btnAbilityUpgrade = nullptr;
  engine::Text* textAbilityUpgrade = nullptr;
  engine::Image* imgAbilityUpgradeCoin = nullptr;
  engine::Text* textAbilityUpgradeCoinPrice = nullptr;
  engine::Image* imgAbilityUpgradeBrain = nullptr;
  engine::Text* textAbilityUpgradeBrainPrice = nullptr;

  // Shared: the panel's close button and the home screen's counters.
  engine::Button* btnClose = nullptr;
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;

  // Grid, top row first, and the hidden holder of the item views not placed.
  std::vector<RowCells> cells;
  engine::GameObject* itemsPool = nullptr;
  std::vector<SkillBackground> skillBackgrounds;
  std::vector<AbilityBackground> abilityBackgrounds;

  int currentGunIndex = 0;  // the gun slot shown in front: 0 the first, 1 the second
  int SelectedGunSlot() const override { return currentGunIndex; }
  int CurrentGunIndex() const override { return currentGunIndex; }

  // Pictures by resource path ("Graphic/UI/Skills/Img-Health", "Graphic/UI/Shop Items/Guns/gun1"),
  // given by the scene.
  std::map<std::string, engine::PictureRef, std::less<>> pictures;
  // Builds an item's view in the items pool (hidden); given by the scene.
  std::function<engine::GameObject*(const Item& item)> makeItemView;
  // Stands in for the tabs' own parts when set (tests of the frame alone).
  HomeTabs* tabs = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The "Home" house: backdrop and panel shown, Inventory tab, no detail.
  void OpenPanel() override;
  // "Inventory", "Skill" or "Ability" (the tab buttons).
  void SwitchTab(const std::string& tabName);
  // Closes whatever detail is open and clears the detail state; a running bar runs on.
  void HideDetails();
  // The close button: hides the panel, re-equips the stickman from the record and saves.
  void ClosePanel() override;
  // The HUD's coin and brain counters show the record (after a house spent from it).
  void ShowTotals();

  // Stats.
  void LoadStats() override;
  void UpdateUIValue() override { stats_.UpdateUIValue(); }
  // Skills and abilities (the cells' and the details' buttons).
  void LoadSkills();
  void OpenUpgradeSkillPanel(std::string_view skillName) { skills_.OpenUpgradeSkillPanel(skillName); }
  void ShowSkillDetail(const std::string& skillName);
  void UpgradeSkill() { skills_.UpgradeSkill(); }
  void LoadAbilities();
  void OpenUpgradeAbilityPanel(std::string_view abilityName) {
    abilities_.OpenUpgradeAbilityPanel(abilityName);
  }
  void ShowAbilityDetail(const std::string& abilityName);
  void UpgradeAbility() { abilities_.UpgradeAbility(); }
  // The inventory grid and slots; the colour resets are for dragging.
  void LoadInventory();
  void InitItemsPool() { inventory_.InitItemsPool(); }
  // Whether one more unequipped item of that size would fit in the open rows (the shop asks).
  bool IsItemSlotAvailable(int requiredSpace) const { return inventory_.IsItemSlotAvailable(requiredSpace); }
  void SwitchGunEquipmentSlot() { inventory_.SwitchGunEquipmentSlot(); }
  void OpenUnlockRowPanel(int rowNumber) { inventory_.OpenUnlockRowPanel(rowNumber); }
  void BuyRow() { inventory_.BuyRow(); }
  void ResetCellColors(const std::vector<engine::Image*>& cellImages) override {
    inventory_.ResetCellColors(cellImages);
  }
  void ResetLinkedCellColors(const std::vector<engine::Image*>& cellImages) override {
    inventory_.ResetLinkedCellColors(cellImages);
  }
  void ResetAllCellsColor() override { inventory_.ResetAllCellsColor(); }
  void ResetEquipmentCellsColor() override { inventory_.ResetEquipmentCellsColor(); }
  // Item upgrade and sale (a tap on an item view; the panel's two buttons).
  void OpenUpgradeSellPanel(engine::GameObject* sender, const Item& item) override {
    itemDetail_.OpenUpgradeSellPanel(sender, item);
  }
  void UpgradeItem() { itemDetail_.UpgradeItem(); }
  void SellItem() { itemDetail_.SellItem(); }
  void ShowUpgradeDetail();
  void ShowSellDetail() { itemDetail_.ShowSellDetail(); }

  // The picture under a resource path, or nullptr.
  engine::PictureRef Picture(std::string_view path) const;

  // The upgrade bars, started by an upgrade after its purchase was made and saved; while one runs
  // its upgrade is refused.
  void StartItemUpgradeBar();
  void StartSkillUpgradeBar();
  void StartAbilityUpgradeBar();
  bool IsItemUpgrading() const { return itemBar_.isUpgrading; }
  bool IsSkillUpgrading() const { return skillBar_.isUpgrading; }
  bool IsAbilityUpgrading() const { return abilityBar_.isUpgrading; }

  // Detail state, read and set by the tabs.
  engine::GameObject* currentSender = nullptr;  // the item view whose detail is open
  // A copy of that view's item (the record's list may grow under it); its id names the record's.
  Item currentItem;
  bool hasCurrentItem = false;
  std::optional<ItemBoost> currentItemBoost;  // none for an item without a catalogue boost
  int currentItemPrice = 0;
  int currentRowNumber = 0;
  int btnUpgradePressCount = 0;
  int btnSellPressCount = 0;
  std::string currentSkill;
  std::string currentAbility;

 private:
  double Now() const;
  void SelectTab(engine::Button* tab);

  UpgradeProgress itemBar_;
  UpgradeProgress skillBar_;
  UpgradeProgress abilityBar_;
  HomeStats stats_{*this};
  HomeSkills skills_{*this};
  HomeAbilities abilities_{*this};
  HomeInventory inventory_{*this};
  HomeItemDetail itemDetail_{*this};
};
