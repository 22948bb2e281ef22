#pragma once
// The home panel's frame: the backdrop and panel that the "Home" house opens, its three tabs
// (Inventory, Skill, Ability) with their root panels, the detail panels over them, the close button,
// the home screen's counters and the three one-second upgrade bars (item, skill, ability).
//
// The tabs' contents (stats, inventory grid, skills, abilities, item upgrade and sale) plug in
// through `tabs` (HomeTabs) and fill the root panels and detail fields below; the frame only shows
// and hides them, calls the tab's loader on a switch and refreshes a detail when its bar fills.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "home/HousePanel.h"
#include "home/UpgradeProgress.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class HomeTabs;
class ItemBoost;
struct Item;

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
                          public HousePanel {
 public:
  static constexpr const char* TAB_INVENTORY = "Inventory";
  static constexpr const char* TAB_SKILL = "Skill";
  static constexpr const char* TAB_ABILITY = "Ability";
  // Anchored x of the close button: on the Ability tab it moves clear of the abilities' list.
  static constexpr float CLOSE_X = -5.7f;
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

  // The tabs' contents; the frame works without them (empty tabs).
  HomeTabs* tabs = nullptr;

  void Awake() override { RegisterInstance(this); }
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

  // The tabs' loaders and detail refreshers, through `tabs`.
  void LoadStats();
  void LoadInventory();
  void LoadSkills();
  void LoadAbilities();
  void ShowUpgradeDetail();
  void ShowSkillDetail(const std::string& skillName);
  void ShowAbilityDetail(const std::string& abilityName);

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
  Item* currentItem = nullptr;                  // the record's own item of that view
  const ItemBoost* currentItemBoost = nullptr;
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
};
