/*
 * Runs the panel that sells damage levels for coins and plays a timed bar with moving arms after
 * each purchase. Upgrade takes the coins, raises the level and saves at once, then starts
 * progress_. Update waits for the bar to finish, stops the arms and calls Refresh, which shows the
 * new level and next price and decides whether the button works.
 */
#include "home/GymManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeLook.h"
#include "home/HouseManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

void GymManager::Start() {
  if (imgRightArm) rightArmAnimator = imgRightArm->gameObject->GetComponent<engine::Animator>();
  if (imgLeftArm) lefttArmAnimator = imgLeftArm->gameObject->GetComponent<engine::Animator>();
  progress_ = {};
}

void GymManager::Update() {
  if (!progress_.Advance(GetTime().time, upgradeBar, upgradeBackground)) return;
  SetArmsRotating(false);
  Refresh();
}

void GymManager::SetArmsRotating(bool rotating) {
  if (rightArmAnimator) rightArmAnimator->SetBool(IS_ROTATING, rotating);
  if (lefttArmAnimator) lefttArmAnimator->SetBool(IS_ROTATING, rotating);
}

void GymManager::OpenPanel() {
  HomeLook::SetShown(houseBackground, true);
  HomeLook::SetShown(panelGym, true);
  SetArmsRotating(false);
  if (upgradeBar) upgradeBar->SetFillAmount(0.f);
  HomeLook::SetShown(upgradeBackground, false);
  // The panel's own coin counter shows the purse from the start, not only after a purchase.
  if (GameInfoManager::Instance) {
    HomeLook::SetText(textTotalCoins,
                      engine::TextFormat::Format("{0}", GameInfoManager::Instance->totalCoins));
  }
  Refresh();
}

void GymManager::Refresh() {
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  HomeLook::SetText(textDamageLevel, engine::TextFormat::Format(LEVEL_FORMAT, info->damageLevel));
  const int price = info->GetNextDamagePrice();
  HomeLook::SetText(textCoin, engine::TextFormat::Format("{0}", price));
  // Exactly the price is enough, matching the test in Upgrade.
  const bool affordable = info->totalCoins >= price;
  if (btnBuy) btnBuy->SetInteractable(affordable);
  HomeLook::SetDimmed(textCoin, !affordable);
  HomeLook::SetDimmed(imgCoin, !affordable);
}

void GymManager::ClosePanel() {
  HomeLook::SetShown(houseBackground, false);
  HomeLook::SetShown(panelGym, false);
  if (HouseManager::Instance) HouseManager::Instance->SetHouseClosed();
}

void GymManager::Upgrade() {
  GameInfoManager* info = GameInfoManager::Instance;
  // A tap while the bar still runs is ignored, so it cannot buy a second level.
  if (progress_.isUpgrading || !info) return;
  // Read before the level goes up, so the price checked is the price paid.
  const int price = info->GetNextDamagePrice();
  if (info->totalCoins < price) return;
  info->totalCoins -= price;
  info->damageLevel += 1;
  HomeLook::SetText(textTotalCoins, engine::TextFormat::Format("{0}", info->totalCoins));
  // Saved after both changes and before the animation, so quitting while the bar runs loses
  // neither the payment nor the level.
  info->SaveGame();
  SetArmsRotating(true);
  progress_.Begin(GetTime().time, upgradeBar, upgradeBackground);
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
}
