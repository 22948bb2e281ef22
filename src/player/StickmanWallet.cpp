/*
 * Keeps the coin and brain totals in step between the controller, the record and the counters on
 * screen. Load copies the record's totals to the controller; a pick-up raises that copy, writes it
 * over the record's total and redraws the counter. Daily rewards are added to the record itself
 * and shown from there. The floating texts are display only and credit nothing.
 */
#include "player/StickmanWallet.h"

#include <cmath>
#include <string>

#include "engine/core/TextFormat.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "state/GameInfoManager.h"

using engine::TextFormat;
using null_safe::SetText;

void StickmanWallet::Load(const GameInfoManager& info) {
  StickmanController& s = controller_;
  s.totalCoins = info.totalCoins;
  s.totalBrains = info.totalBrains;
  SetText(s.textTotalCoins, TextFormat::Format("{0}", s.totalCoins));
  SetText(s.textTotalBrains, TextFormat::Format("{0}", s.totalBrains));
}

void StickmanWallet::LoadBonus(const GameInfoManager& info) {
  controller_.goldBonus = info.GetCurrentGoldBonus();
}

void StickmanWallet::AddCoin(int value) {
  StickmanController& s = controller_;
  // Only the bonus part is rounded, and upwards, so a small coin still gains from a small bonus: 5
  // at 0.25 adds 5 plus 2 (1.25 rounded up), 7 in all. LoadBonus must have run for the bonus to be
  // current.
  s.totalCoins = s.totalCoins + value + static_cast<int>(std::ceil(s.goldBonus * static_cast<float>(value)));
  if (GameInfoManager::Instance) GameInfoManager::Instance->totalCoins = s.totalCoins;
  SetText(s.textTotalCoins, TextFormat::Format("{0}", s.totalCoins));
}

void StickmanWallet::AddBrain() {
  StickmanController& s = controller_;
  ++s.totalBrains;
  if (GameInfoManager::Instance) GameInfoManager::Instance->totalBrains = s.totalBrains;
  SetText(s.textTotalBrains, TextFormat::Format("{0}", s.totalBrains));
}

void StickmanWallet::SpawnCoinsTaken(std::string_view type, int value, engine::Vector3 coinPos) {
  // The type becomes part of the pool tag: "X" asks for "TextXCoin". The text shows the value as
  // passed, without adding the bonus.
  StickmanFeedback::SpawnText(controller_.worldCanvas, "Text" + std::string(type) + "Coin",
                              TextFormat::Format("+{0}", value), coinPos);
}

void StickmanWallet::SpawnBrainTaken(engine::Vector3 brainPos) {
  StickmanFeedback::SpawnText(controller_.worldCanvas, "TextBrain", "+1", brainPos);
}

void StickmanWallet::AddDailyRewardCoin(int value) {
  GameInfoManager* info = GameInfoManager::Instance;
  // Without a record there is nothing to credit, so the counter is left alone too.
  if (!info) return;
  info->totalCoins += value;
  SetText(controller_.textTotalCoins, TextFormat::Format("{0}", info->totalCoins));
}

void StickmanWallet::AddDailyRewardBrain(int value) {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  info->totalBrains += value;
  SetText(controller_.textTotalBrains, TextFormat::Format("{0}", info->totalBrains));
}
