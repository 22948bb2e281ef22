/*
 * Turns the gun ids in the game record into equipped guns and tracks the one in hand. LoadGuns
 * looks each slot up in the inventory and fills a GunInfo from the gun tables; a switch first
 * stores the caller's bullet count in the outgoing gun. Riding the SUV only sets a flag and
 * changes the icon, so the hand gun and its index are still there afterwards.
 */
#include "player/GunsManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "state/GameInfoManager.h"
#include "tables/GunConstant.h"

namespace {

constexpr std::string_view SUV_GUN = "suv";
// What the arm holds when the record has no gun at all: the first pistol's rhythm, no damage.
constexpr std::string_view STAND_IN_GUN = "gun1";

bool InLevel() { return LevelManager::Instance && LevelManager::Instance->level != 0; }

}  // namespace

void GunsManager::Start() {
  LoadGuns();
  // Needs the guns loaded, since CanSwitchGun counts them.
  if (InLevel() && btnSwitchGun) btnSwitchGun->SetInteractable(CanSwitchGun());
  isUsingSUV = false;
}

void GunsManager::LoadGuns() {
  // A reload puts the first gun in hand and fills the magazines again, dropping the stored bullet
  // counts.
  equippedGuns.clear();
  currentGunIndex = 0;
  GameInfoManager* record = GameInfoManager::Instance;
  if (!record) {
    GetLog().Warning("GunsManager: no game state in the scene; no gun is equipped");
    ShowIcon(STAND_IN_GUN);
    return;
  }
  // A reference, so the default gun chosen below is written back to the record.
  std::array<std::string, 2>& slots = record->equippedGuns;
  if (slots[0].empty() && slots[1].empty()) {
    for (const Item& item : record->inventoryItems) {
      if (item.type == ITEM_TYPE::GUN) {
        slots[0] = item.id;
        break;
      }
    }
  }
  for (const std::string& slot : slots) {
    if (slot.empty()) continue;
    // A slot whose id matches no gun in the inventory adds nothing. With only the second slot
    // usable, its gun sits at index 0.
    for (const Item& item : record->inventoryItems) {
      if (item.type == ITEM_TYPE::GUN && item.id == slot) {
        equippedGuns.push_back(GetGunInfo(item.id, item.name));
        break;
      }
    }
  }
  ShowIcon(CurrentHandGun().gunName);
}

GunsManager::GunInfo GunsManager::GetGunInfo(std::string_view gunId, std::string_view gunName) const {
  GunInfo info;
  info.gunId = gunId;
  info.gunName = gunName;
  info.shootDuration = GunConstant::SHOOT_DURATION[gunName];
  info.coolDownDuration = GunConstant::COOLDOWN_DURATION[gunName];
  info.reloadDuration = GunConstant::RELOAD_DURATION[gunName];
  info.clipCount = GunConstant::CLIP_COUNT[gunName];
  info.remainingBulletCount = info.clipCount;
  info.criticalDamagePercent = GunConstant::CRITICAL_DAMAGE_PERCENT[gunName];
  info.bulletType = GunConstant::BULLET_TYPE[gunName];
  info.shellType = GunConstant::SHELL_TYPE[gunName];
  info.damage = GameInfoManager::Instance ? GameInfoManager::Instance->GetGunDamage(gunId) : 0.f;
  return info;
}

// The result is a copy: bullets fired from it reach the stored gun only through the count passed
// to a switch.
GunsManager::GunInfo GunsManager::GetCurrentGun() {
  if (isUsingSUV) return GetGunInfo(SUV_GUN, SUV_GUN);
  return CurrentHandGun();
}

void GunsManager::SwitchGun(int currentGunRemainingBulletCount) {
  CurrentHandGun().remainingBulletCount = currentGunRemainingBulletCount;
  // Two guns alternate 0, 1, 0, and a single gun stays at (0 + 1) % 1 = 0. The check for empty
  // avoids a modulo by zero.
  if (!equippedGuns.empty()) currentGunIndex = (currentGunIndex + 1) % static_cast<int>(equippedGuns.size());
  ShowIcon(CurrentHandGun().gunName);
}

void GunsManager::SwitchToSUV(int currentGunRemainingBulletCount) {
  isUsingSUV = true;
  // CurrentHandGun ignores isUsingSUV, so the count lands in the hand gun even though the flag is
  // already set.
  CurrentHandGun().remainingBulletCount = currentGunRemainingBulletCount;
  ShowIcon(SUV_GUN);
}

void GunsManager::SwitchToLastUsedGun() {
  isUsingSUV = false;
  ShowIcon(CurrentHandGun().gunName);
}

void GunsManager::ShowIcon(std::string_view gunName) {
  if (!imgCurrentGun) return;
  const std::string path = std::string(ICON_PATH) + std::string(gunName);
  const auto found = icons.find(path);
  if (found == icons.end()) {
    GetLog().Warning("GunsManager: no icon at \"" + path + "\"");
    return;
  }
  imgCurrentGun->picture = found->second;
}

GunsManager::GunInfo& GunsManager::CurrentHandGun() {
  if (currentGunIndex >= 0 && currentGunIndex < static_cast<int>(equippedGuns.size())) {
    return equippedGuns[static_cast<std::size_t>(currentGunIndex)];
  }
  if (noGun_.gunName.empty()) {
    GetLog().Warning("GunsManager: the record has no gun; the arm holds a stand-in without damage");
    noGun_ = GetGunInfo("", STAND_IN_GUN);
    noGun_.damage = 0.f;
  }
  return noGun_;
}
