#pragma once
// The home panel: its three tabs (Inventory with the equipment slots, the grid and the stats; Skill;
// Ability), the detail panels over them and their one-second upgrade bars. A facade: each tab's
// rules live in a part of their own (HomeStats, HomeSkills, HomeAbilities, HomeInventory,
// HomeItemDetail); the fields are the scene's and shared by the parts.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "engine/render/Picture.h"
#include "home/HomeAbilities.h"
#include "home/HomeInventory.h"
#include "home/HomeItemDetail.h"
#include "home/HomeRecords.h"
#include "home/HomeSkills.h"
#include "home/HomeStats.h"
#include "home/UpgradeBar.h"
#include "state/GunSlotSource.h"
#include "state/Item.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class InventoryItemController;

class HomeManager final : public engine::Behaviour,
                          public engine::SceneInstance<HomeManager>,
                          public GunSlotSource {
 public:
  // Frame.
  engine::Image* houseBackground = nullptr;
  engine::Image* panelHome = nullptr;
  engine::Button* btnInventory = nullptr;
  engine::Button* btnSkill = nullptr;
  engine::Button* btnAbility = nullptr;
  engine::Image* panelEquipments = nullptr;
  engine::Image* panelInventory = nullptr;
  engine::Image* panelCells = nullptr;  // the scrolling grid area
  engine::Image* panelSkills = nullptr;
  engine::Image* panelAbilities = nullptr;
  engine::Image* inventoryBackground = nullptr;  // behind any detail panel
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
  // Shared.
  engine::Button* btnClose = nullptr;
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;
  // Grid.
  std::vector<RowCells> cells;  // top row first
  engine::Transform* itemsPool = nullptr;
  // Skill and ability cells.
  std::vector<SkillBackground> skillBackgrounds;
  std::vector<AbilityBackground> abilityBackgrounds;
  // Which gun slot is in front: 0 the first, 1 the second.
  int currentGunIndex = 0;
  float upgradeDuration = 1.f;
  int SelectedGunSlot() const override { return currentGunIndex; }

  // Pictures by resource path ("Graphic/UI/Skills/Img-Health", "Graphic/UI/Shop Items/Guns/gun1"),
  // given by the scene.
  std::map<std::string, engine::PictureRef, std::less<>> pictures;
  // Builds an item's view in the items pool (hidden); given by the scene.
  std::function<engine::GameObject*(const Item& item)> makeItemView;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The frame.
  void OpenPanel();
  void SwitchTab(std::string_view tabName);
  void HideDetails();
  void ClosePanel();

  // Stats.
  void LoadStats() { stats_.LoadStats(); }
  void UpdateUIValue() { stats_.UpdateUIValue(); }
  // Skills and abilities.
  void LoadSkills() { skills_.LoadSkills(); }
  void OpenUpgradeSkillPanel(std::string_view skillName) { skills_.OpenUpgradeSkillPanel(skillName); }
  void ShowSkillDetail(std::string_view skillName) { skills_.ShowSkillDetail(skillName); }
  void UpgradeSkill() { skills_.UpgradeSkill(); }
  void LoadAbilities() { abilities_.LoadAbilities(); }
  void OpenUpgradeAbilityPanel(std::string_view abilityName) { abilities_.OpenUpgradeAbilityPanel(abilityName); }
  void ShowAbilityDetail(std::string_view abilityName) { abilities_.ShowAbilityDetail(abilityName); }
  void UpgradeAbility() { abilities_.UpgradeAbility(); }
  // Inventory.
  void LoadInventory() { inventory_.LoadInventory(); }
  void InitItemsPool() { inventory_.InitItemsPool(); }
  bool IsItemSlotAvailable(int requiredSpace) const { return inventory_.IsItemSlotAvailable(requiredSpace); }
  void SwitchGunEquipmentSlot() { inventory_.SwitchGunEquipmentSlot(); }
  void OpenUnlockRowPanel(int rowNumber) { inventory_.OpenUnlockRowPanel(rowNumber); }
  void BuyRow() { inventory_.BuyRow(); }
  void ResetCellColors(const std::vector<engine::Image*>& cellImages) { inventory_.ResetCellColors(cellImages); }
  void ResetLinkedCellColors(const std::vector<engine::Image*>& cellImages) {
    inventory_.ResetLinkedCellColors(cellImages);
  }
  void ResetAllCellsColor() { inventory_.ResetAllCellsColor(); }
  void ResetEquipmentCellsColor() { inventory_.ResetEquipmentCellsColor(); }
  // Item upgrade and sale.
  void OpenUpgradeSellPanel(InventoryItemController* sender, const Item& item) {
    itemDetail_.OpenUpgradeSellPanel(sender, item);
  }
  void UpgradeItem() { itemDetail_.UpgradeItem(); }
  void SellItem() { itemDetail_.SellItem(); }
  void ShowUpgradeDetail() { itemDetail_.ShowUpgradeDetail(); }
  void ShowSellDetail() { itemDetail_.ShowSellDetail(); }

  // The detail state, for the parts.
  InventoryItemController* currentSender = nullptr;
  bool hasCurrentItem = false;
  Item currentItem;
  int currentRowNumber = 0;
  int btnUpgradePressCount = 0;
  int btnSellPressCount = 0;
  std::string currentSkill;
  std::string currentAbility;
  UpgradeBar itemBar;
  UpgradeBar skillBar;
  UpgradeBar abilityBar;

  const HomeItemDetail& ItemDetail() const { return itemDetail_; }
  // The picture under a resource path, or nullptr.
  engine::PictureRef Picture(std::string_view path) const;
  // The game clock that the upgrade bars run on.
  float GameClock() const;

 private:
  HomeStats stats_{*this};
  HomeSkills skills_{*this};
  HomeAbilities abilities_{*this};
  HomeInventory inventory_{*this};
  HomeItemDetail itemDetail_{*this};
};
