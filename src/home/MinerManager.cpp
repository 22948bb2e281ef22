/*
 * Sells mine levels for coins and brains and keeps the miner's panel in step with the record.
 * OpenPanel fills in the purse and calls Refresh for the level, output, prices and button. Upgrade
 * takes the payment and saves at once, then starts the progress bar; Update advances it and calls
 * Refresh when Advance returns true.
 */
#include "home/MinerManager.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeLook.h"
#include "home/HouseManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

using engine::TextFormat;

void MinerManager::Update() {
  // Upgrade does not call Refresh itself, so the level, prices and button keep their earlier look
  // until this one.
  if (progress_.Advance(GetTime().time, upgradeBar, upgradeBackground)) Refresh();
}

void MinerManager::OpenPanel() {
  HomeLook::SetShown(houseBackground, true);
  HomeLook::SetShown(panelMiner, true);
  if (upgradeBar) upgradeBar->SetFillAmount(0.f);
  HomeLook::SetShown(upgradeBackground, false);
  // The panel's own counters show the purse from the start, not only after a purchase.
  if (const GameInfoManager* info = GameInfoManager::Instance) {
    HomeLook::SetText(textTotalCoins, TextFormat::Format("{0}", info->totalCoins));
    HomeLook::SetText(textTotalBrains, TextFormat::Format("{0}", info->totalBrains));
  }
  Refresh();
}

void MinerManager::Refresh() {
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  HomeLook::SetText(textMine, TextFormat::Format(MINE_FORMAT, info->mineLevel));
  HomeLook::SetText(textCoin, TextFormat::Format("{0}", info->GetMineProducedCoinsPerHour()));
  const int coins = info->GetNextMineCoinPrice();
  const int brains = info->GetNextMineBrainPrice();
  HomeLook::SetText(textCoinPrice, TextFormat::Format("{0}", coins));
  HomeLook::SetText(textBrainPrice, TextFormat::Format("{0}", brains));
  // Both currencies must cover the price, and an exact match is enough: 100 coins buy a level that
  // costs 100.
  const bool affordable = info->totalCoins >= coins && info->totalBrains >= brains;
  if (btnUpgrade) btnUpgrade->SetInteractable(affordable);
  HomeLook::SetDimmed(textUpgrade, !affordable);
}

void MinerManager::ClosePanel() {
  HomeLook::SetShown(houseBackground, false);
  HomeLook::SetShown(panelMiner, false);
  if (HouseManager::Instance) HouseManager::Instance->SetHouseClosed();
}

void MinerManager::Upgrade() {
  GameInfoManager* info = GameInfoManager::Instance;
  // The button is not disabled when an upgrade begins, so this check is what stops a second
  // purchase while the bar runs.
  if (progress_.isUpgrading || !info) return;
  // Both prices are read before mineLevel changes, so the check and the payment use the same
  // amounts.
  const int coins = info->GetNextMineCoinPrice();
  const int brains = info->GetNextMineBrainPrice();
  if (info->totalCoins < coins || info->totalBrains < brains) return;
  info->totalCoins -= coins;
  info->totalBrains -= brains;
  info->mineLevel += 1;
  // Refresh does not write the purse counters, so they are updated here.
  HomeLook::SetText(textTotalCoins, TextFormat::Format("{0}", info->totalCoins));
  HomeLook::SetText(textTotalBrains, TextFormat::Format("{0}", info->totalBrains));
  // Saved after the payment and the new level are both in the record, so that neither is stored
  // without the other.
  info->SaveGame();
  progress_.Begin(GetTime().time, upgradeBar, upgradeBackground);
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
}
