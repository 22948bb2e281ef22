#include "home/HomeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/HomeTabs.h"
#include "home/HouseManager.h"
#include "player/GunsManager.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

namespace {

// Null is allowed, so a scene or test may leave fields unset. The whole game object is switched,
// not just the component.
void SetShown(const engine::Component* c, bool shown) {
  if (c) c->gameObject->SetActive(shown);
}

void PlaySound(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

void SetScale(const engine::Component* c, float scale) {
  if (c) c->transform->SetLocalScale({scale, scale, 1.f});
}

void SaveGame() {
  if (GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
}

}  // namespace

void HomeManager::Awake() {
  RegisterInstance(this);
  GunSlotSource::Current = this;
  InventoryPanel::Current = this;
  // Each pointer is cleared only while it still names this manager. If another one has registered
  // itself before this scene unloads, its registration survives.
  GetScene().OnUnload([this] {
    if (GunSlotSource::Current == this) GunSlotSource::Current = nullptr;
    if (InventoryPanel::Current == this) InventoryPanel::Current = nullptr;
  });
}

engine::PictureRef HomeManager::Picture(std::string_view path) const {
  // The map compares with std::less<>, so the view is looked up directly, without building a
  // std::string.
  const auto it = pictures.find(path);
  return it == pictures.end() ? nullptr : it->second;
}

void HomeManager::Start() {
  itemBar_ = {};
  skillBar_ = {};
  abilityBar_ = {};
}

double HomeManager::Now() const { return GetTime().time; }

void HomeManager::Update() {
  // In the order item, skill, ability; each refreshes its detail only if one is still selected.
  if (itemBar_.Advance(Now(), itemUpgradeBar, itemUpgradeBackground) && hasCurrentItem) ShowUpgradeDetail();
  // Advance stands first in the condition so the bar moves on even when its detail has been
  // closed. With the operands swapped, clearing currentSkill would stop the bar from being
  // advanced at all.
  if (skillBar_.Advance(Now(), skillUpgradeBar, skillUpgradeBackground) && !currentSkill.empty()) {
    ShowSkillDetail(currentSkill);
  }
  if (abilityBar_.Advance(Now(), abilityUpgradeBar, abilityUpgradeBackground) && !currentAbility.empty()) {
    ShowAbilityDetail(currentAbility);
  }
}

void HomeManager::OpenPanel() {
  SetShown(houseBackground, true);
  SetShown(panelHome, true);
  // SwitchTab leaves detail panels alone, so HideDetails is also needed to drop a detail left from
  // the last visit.
  SwitchTab(TAB_INVENTORY);
  HideDetails();
}

void HomeManager::SelectTab(engine::Button* tab) { SetScale(tab, SELECTED_TAB_SCALE); }

void HomeManager::SwitchTab(const std::string& tabName) {
  // Everything is reset first, so the switch works from any tab and the previous one need not be
  // remembered. A name that matches no tab leaves all the root panels hidden.
  SetScale(btnInventory, 1.f);
  SetScale(btnSkill, 1.f);
  SetScale(btnAbility, 1.f);
  SetShown(panelEquipments, false);
  SetShown(panelInventory, false);
  SetShown(panelSkills, false);
  SetShown(panelAbilities, false);
  // Only x is set; y stays as the scene placed it.
  auto* close = btnClose ? btnClose->gameObject->GetComponent<engine::RectTransform>() : nullptr;
  if (close) close->SetAnchoredPosition({CLOSE_X, close->AnchoredPosition().y});

  if (tabName == TAB_INVENTORY) {
    SelectTab(btnInventory);
    SetShown(panelEquipments, true);
    SetShown(panelInventory, true);
    if (panelCells) {
      if (auto* scroll = panelCells->gameObject->GetComponent<engine::ScrollRect>()) {
        scroll->SetVerticalNormalizedPosition(1.f);
      }
    }
    LoadStats();
    LoadInventory();
  } else if (tabName == TAB_SKILL) {
    SelectTab(btnSkill);
    SetShown(panelSkills, true);
    LoadSkills();
    SaveGame();
  } else if (tabName == TAB_ABILITY) {
    SelectTab(btnAbility);
    SetShown(panelAbilities, true);
    LoadAbilities();
    SaveGame();
  }

  // Without a record the points count as 0, which hides the counter.
  const int points = GameInfoManager::Instance ? GameInfoManager::Instance->skillPoints : 0;
  SetShown(textSkillPoints, points > 0);
  if (textSkillPoints) textSkillPoints->text = engine::TextFormat::Format("{0}", points);
  PlaySound("button click");
}

void HomeManager::HideDetails() {
  // Clearing hasCurrentItem, currentSkill and currentAbility is what keeps a bar that fills later
  // from refreshing a closed detail, since Update tests them. The boost, price and row number keep
  // their old values, so they mean nothing until a detail sets them again.
  currentSender = nullptr;
  currentItem = Item();
  hasCurrentItem = false;
  btnUpgradePressCount = 0;
  btnSellPressCount = 0;
  currentSkill.clear();
  currentAbility.clear();
  SetShown(inventoryBackground, false);
  SetShown(panelUnlockRow, false);
  SetShown(panelUpgradeSell, false);
  SetShown(panelSkillUpgrade, false);
  SetShown(panelAbilityUpgrade, false);
  PlaySound("button close");
}

void HomeManager::ShowTotals() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  if (textTotalCoins) textTotalCoins->text = engine::TextFormat::Format("{0}", record->totalCoins);
  if (textTotalBrains) textTotalBrains->text = engine::TextFormat::Format("{0}", record->totalBrains);
}

void HomeManager::ClosePanel() {
  SetShown(houseBackground, false);
  SetShown(panelHome, false);
  // The detail state is not cleared on closing; the next OpenPanel does that.
  if (HouseManager::Instance) HouseManager::Instance->SetHouseClosed();
  // What the panel changed shows on the stickman at once.
  if (GunsManager::Instance) GunsManager::Instance->LoadGuns();
  if (RightHandController::Instance) RightHandController::Instance->LoadCurrentGun();
  if (StickmanController* stickman = StickmanController::Instance) {
    stickman->LoadHelmet();
    stickman->LoadArmor();
    stickman->LoadBackpack();
    stickman->UpdateSpeed();
  }
  SaveGame();
}

void HomeManager::LoadStats() {
  if (tabs) return tabs->LoadStats();
  stats_.LoadStats();
}

void HomeManager::LoadInventory() {
  if (tabs) return tabs->LoadInventory();
  inventory_.LoadInventory();
}

void HomeManager::LoadSkills() {
  if (tabs) return tabs->LoadSkills();
  skills_.LoadSkills();
}

void HomeManager::LoadAbilities() {
  if (tabs) return tabs->LoadAbilities();
  abilities_.LoadAbilities();
}

void HomeManager::ShowUpgradeDetail() {
  if (tabs) return tabs->ShowUpgradeDetail();
  itemDetail_.ShowUpgradeDetail();
}

void HomeManager::ShowSkillDetail(const std::string& skillName) {
  if (tabs) return tabs->ShowSkillDetail(skillName);
  skills_.ShowSkillDetail(skillName);
}

void HomeManager::ShowAbilityDetail(const std::string& abilityName) {
  if (tabs) return tabs->ShowAbilityDetail(abilityName);
  abilities_.ShowAbilityDetail(abilityName);
}

// Begin has to be given the same clock that Update passes to Advance.
void HomeManager::StartItemUpgradeBar() { itemBar_.Begin(Now(), itemUpgradeBar, itemUpgradeBackground); }

void HomeManager::StartSkillUpgradeBar() { skillBar_.Begin(Now(), skillUpgradeBar, skillUpgradeBackground); }

void HomeManager::StartAbilityUpgradeBar() {
  abilityBar_.Begin(Now(), abilityUpgradeBar, abilityUpgradeBackground);
}
