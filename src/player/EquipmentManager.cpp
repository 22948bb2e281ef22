/*
 * Shows ability buttons by what the game state has unlocked and enables them by magic cost.
 * Ability names tie the parts together: they key the unlocked flags and the costs, and ButtonOf
 * turns them into scene buttons. SetEnable works from the costs that Start stores, so Start has to
 * run before it has any effect.
 */
#include "player/EquipmentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "state/GameInfoManager.h"

namespace {

constexpr const char* ABILITIES[] = {"Mine", "Grenade", "SUV"};

}  // namespace

void EquipmentManager::Start() {
  if (!IsLevel()) return;
  ShowCurrentEquipments();
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) {
    GetLog().Error("EquipmentManager: no GameInfoManager in the scene; the ability buttons have no costs");
    return;
  }
  for (const char* ability : ABILITIES) requiredMagicPoints[ability] = info->GetEquipmentMagicPoint(ability);
}

void EquipmentManager::ShowCurrentEquipments() {
  // Hiding all first means that an ability absent from the record stays hidden.
  for (engine::Button* button : {btnMine, btnGrenade, btnSUV}) {
    if (button) button->gameObject->SetActive(false);
  }
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  for (const auto& [ability, unlocked] : info->abilityUnlocked) {
    if (!unlocked) continue;
    if (engine::Button* button = ButtonOf(ability)) button->gameObject->SetActive(true);
  }
}

void EquipmentManager::SetEnable(float magicPoints) {
  if (!IsLevel()) return;
  // A cost met exactly is enough: 30 magic enables a cost of 30.
  for (const auto& [ability, cost] : requiredMagicPoints) SetLook(ButtonOf(ability), magicPoints >= cost);
}

bool EquipmentManager::IsLevel() const {
  return LevelManager::Instance && LevelManager::Instance->level != 0;
}

engine::Button* EquipmentManager::ButtonOf(const std::string& ability) const {
  if (ability == "Mine") return btnMine;
  if (ability == "Grenade") return btnGrenade;
  if (ability == "SUV") return btnSUV;
  // An unknown name gives null, which both callers skip.
  return nullptr;
}

void EquipmentManager::SetLook(engine::Button* button, bool interactable) {
  if (!button) return;
  button->SetInteractable(interactable);
  if (engine::Text* label = button->Label())
    label->color = interactable ? engine::Color::White() : DISABLED_LABEL_COLOR;
}
