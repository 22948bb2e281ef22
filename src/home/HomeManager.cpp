#include "home/HomeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "home/HomeUi.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"

namespace {

void ScaleTab(engine::Button* button, float scale) {
  if (button) button->transform->SetLocalScale({scale, scale, 1.f});
}

}  // namespace

void HomeManager::Awake() {
  RegisterInstance(this);
  GunSlotSource::Current = this;
  GetScene().OnUnload([this] {
    if (GunSlotSource::Current == this) GunSlotSource::Current = nullptr;
  });
}

void HomeManager::Start() {
  itemBar = {false, 0.f, itemUpgradeBar, itemUpgradeBackground ? itemUpgradeBackground->gameObject : nullptr};
  skillBar = {false, 0.f, skillUpgradeBar, skillUpgradeBackground ? skillUpgradeBackground->gameObject : nullptr};
  abilityBar = {false, 0.f, abilityUpgradeBar,
                abilityUpgradeBackground ? abilityUpgradeBackground->gameObject : nullptr};
  upgradeDuration = 1.f;
}

float HomeManager::GameClock() const { return static_cast<float>(GetEngine().time.time); }

engine::PictureRef HomeManager::Picture(std::string_view path) const {
  const auto it = pictures.find(path);
  return it == pictures.end() ? nullptr : it->second;
}

void HomeManager::Update() {
  const float now = GameClock();
  if (itemBar.Tick(now, upgradeDuration) && hasCurrentItem) ShowUpgradeDetail();
  if (skillBar.Tick(now, upgradeDuration) && !currentSkill.empty()) ShowSkillDetail(currentSkill);
  if (abilityBar.Tick(now, upgradeDuration) && !currentAbility.empty()) ShowAbilityDetail(currentAbility);
}

void HomeManager::OpenPanel() {
  HomeUi::Show(houseBackground, true);
  HomeUi::Show(panelHome, true);
  SwitchTab("Inventory");
  HideDetails();
}

void HomeManager::SwitchTab(std::string_view tabName) {
  GameInfoManager* record = GameInfoManager::Instance;
  ScaleTab(btnInventory, 1.f);
  ScaleTab(btnSkill, 1.f);
  ScaleTab(btnAbility, 1.f);
  for (const engine::Component* panel : {panelEquipments, panelInventory, panelSkills, panelAbilities}) {
    HomeUi::Show(panel, false);
  }
  auto* closeRect = btnClose ? btnClose->gameObject->GetComponent<engine::RectTransform>() : nullptr;
  if (closeRect) closeRect->SetAnchoredPosition({-5.7f, closeRect->AnchoredPosition().y});
  if (tabName == "Inventory") {
    ScaleTab(btnInventory, 1.2f);
    HomeUi::Show(panelEquipments, true);
    HomeUi::Show(panelInventory, true);
    if (auto* scroll = panelCells ? panelCells->gameObject->GetComponent<engine::ScrollRect>() : nullptr) {
      scroll->SetVerticalNormalizedPosition(1.f);
    }
    LoadStats();
    LoadInventory();
  } else if (tabName == "Skill") {
    ScaleTab(btnSkill, 1.2f);
    HomeUi::Show(panelSkills, true);
    LoadSkills();
    if (record) record->SaveGame();
  } else if (tabName == "Ability") {
    ScaleTab(btnAbility, 1.2f);
    HomeUi::Show(panelAbilities, true);
    if (closeRect) closeRect->SetAnchoredPosition({-658.f, closeRect->AnchoredPosition().y});
    LoadAbilities();
    if (record) record->SaveGame();
  }
  if (record) {
    HomeUi::Show(textSkillPoints, record->skillPoints > 0);
    HomeUi::SetText(textSkillPoints, engine::TextFormat::Format("{0}", record->skillPoints));
  }
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeManager::HideDetails() {
  currentSender = nullptr;
  hasCurrentItem = false;
  currentItem = Item();
  btnUpgradePressCount = 0;
  btnSellPressCount = 0;
  currentSkill.clear();
  currentAbility.clear();
  for (const engine::Component* panel :
       {inventoryBackground, panelUnlockRow, panelUpgradeSell, panelSkillUpgrade, panelAbilityUpgrade}) {
    HomeUi::Show(panel, false);
  }
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLOSE);
}

void HomeManager::ClosePanel() {
  HomeUi::Show(houseBackground, false);
  HomeUi::Show(panelHome, false);
  HomeUi::PlaySound(SoundConstant::SFX_BUTTON_CLOSE);
  if (GameInfoManager* record = GameInfoManager::Instance) record->SaveGame();
}
