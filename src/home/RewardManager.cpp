/*
 * Handles two rewards of the home scene: a daily one, which can be doubled by an ad, and coins for
 * watching an ad. Opening either panel locks the houses through HouseManager, and closing it
 * releases them. For an ad, the Process methods set the reward type and show it; OnAdRewardEarned
 * then pays by type, while OnRewardedAdClosed only closes the confirmation. Payments go through
 * the player object, and the day of the last daily reward is kept in the game record, which
 * decides whether the buttons act.
 */
#include "home/RewardManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeLook.h"
#include "home/HouseManager.h"
#include "level/LevelManager.h"
#include "level/NetworkManager.h"
#include "player/StickmanController.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/DateTime.h"
#include "state/GameInfoManager.h"
#include "tables/RewardConstant.h"

using engine::TextFormat;

namespace {

void PlayRewardSound(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

// The green of the double button's label.
constexpr engine::Color DOUBLE_GREEN{0.f, 1.f, 54.f / 255.f, 1.f};

}  // namespace

void RewardManager::Awake() {
  RegisterInstance(this);
  current = this;
  GetScene().OnUnload([this] {
    // Another manager may have taken over current before this scene unloads, so it is cleared only
    // while it still points here.
    if (current == this) current = nullptr;
  });
}

// Both conditions only switch things on; when one is false, the alert or the coin button stays as
// the scene has it.
void RewardManager::Start() {
  if (CanReceiveDailyReward()) HomeLook::SetShown(imgDailyAlert, true);
  if (IsOnline()) ShowButtonGetCoin();
}

bool RewardManager::IsOnline() const {
  return NetworkManager::Instance && NetworkManager::Instance->isNetworkAvailable;
}

int RewardManager::PlayerLevel() const {
  // Without a record the rewards are worked out for level 1.
  return GameInfoManager::Instance ? GameInfoManager::Instance->level : 1;
}

void RewardManager::SetPauseLock(bool value) {
  if (HouseManager::Instance) HouseManager::Instance->SetPanelPauseOpened(value);
}

bool RewardManager::CanReceiveDailyReward() const {
  const GameInfoManager* info = GameInfoManager::Instance;
  // No record, or no reward received so far, counts as ready to receive.
  if (!info || !info->lastReceivedDailyRewardDate) return true;
  const engine::LocalDateTime today = GetEngine().platform.Clock().Now().Date();
  // Calendar days are compared, not elapsed hours: a reward taken at 23:50 can be followed by
  // another at 00:10.
  return info->lastReceivedDailyRewardDate->ToLocalDateTime().Date() != today;
}

void RewardManager::ShowButtonGetCoin() {
  HomeLook::SetShown(btnGetCoin, true);
  HomeLook::SetText(textRewardCoin,
                    TextFormat::Format("{0}", RewardConstant::GetAdRewardCoins(PlayerLevel())));
}

// The lock set here lasts until CloseDailyRewardPanel; without that call no house would open.
void RewardManager::OpenDailyRewardPanel() {
  HomeLook::SetShown(rewardBackground, true);
  HomeLook::SetShown(panelDailyReward, true);
  SetPauseLock(true);
  PlayRewardSound("button click");
  LoadDailyRewardInfo();
}

// Called on opening and again after a reward is received, so it must set both the usable and the
// dimmed look each time.
void RewardManager::LoadDailyRewardInfo() {
  const int level = PlayerLevel();
  HomeLook::SetText(textCoin, TextFormat::Format("{0}", RewardConstant::GetDailyRewardCoins(level)));
  HomeLook::SetText(textBrain, TextFormat::Format("{0}", RewardConstant::GetDailyRewardBrains(level)));
  HomeLook::SetText(textExp, TextFormat::Format("{0}", RewardConstant::GetDailyRewardExp(level)));
  const bool open = CanReceiveDailyReward();
  const float alpha = open ? 1.f : HomeLook::DIMMED_ALPHA;
  if (btnGetFree) btnGetFree->SetInteractable(open);
  if (textGetFree) textGetFree->color = {1.f, 1.f, 1.f, alpha};
  // Doubling needs an ad, so its button is offered only while online; the plain reward does not
  // depend on the network.
  if (IsOnline()) {
    HomeLook::SetShown(btnGetDouble, true);
    if (btnGetDouble) btnGetDouble->SetInteractable(open);
    if (textDouble) textDouble->color = {DOUBLE_GREEN.r, DOUBLE_GREEN.g, DOUBLE_GREEN.b, alpha};
    if (imgDoubleAd) imgDoubleAd->color = {1.f, 1.f, 1.f, alpha};
  } else {
    HomeLook::SetShown(btnGetDouble, false);
  }
  // An empty text clears the message left by an earlier call.
  HomeLook::SetText(
      textMessage, open ? std::string() : std::string(RewardConstant::MESSAGE_RECEIVE_DAILY_REWARD_NEXT_DAY));
}

// The pause lock is left alone here and in the matching close, because the daily panel sets and
// releases it.
void RewardManager::OpenDoubleDailyRewardConfirmPanel() {
  HomeLook::SetShown(confirmBackground, true);
  HomeLook::SetShown(panelGetDoubleConfirm, true);
}

void RewardManager::CloseDoubleDailyRewardConfirmPanel() {
  HomeLook::SetShown(confirmBackground, false);
  HomeLook::SetShown(panelGetDoubleConfirm, false);
}

// Unlike the double confirmation, this panel opens without the daily panel, so it shows the reward
// background and takes the pause lock itself.
void RewardManager::OpenAdRewardConfirmPanel() {
  HomeLook::SetShown(rewardBackground, true);
  HomeLook::SetShown(confirmBackground, true);
  HomeLook::SetShown(panelGetAdRewardConfirm, true);
  SetPauseLock(true);
}

void RewardManager::CloseAdRewardConfirmPanel() {
  HomeLook::SetShown(rewardBackground, false);
  HomeLook::SetShown(confirmBackground, false);
  HomeLook::SetShown(panelGetAdRewardConfirm, false);
  SetPauseLock(false);
}

void RewardManager::ProcessGetDoubleDailyReward() {
  if (!AdManager::Instance) return;
  // The type is set before the ad is shown, so that it is already in place when the ad begins.
  AdManager::Instance->rewardType = REWARD_TYPE::DAILY_REWARD_DOUBLE;
  AdManager::Instance->ShowRewardedAd();
}

void RewardManager::ProcessGetAdReward() {
  if (!AdManager::Instance) return;
  AdManager::Instance->rewardType = REWARD_TYPE::REWARD_COINS;
  AdManager::Instance->ShowRewardedAd();
}

void RewardManager::ReceiveDailyReward(bool isDouble) {
  // The level is read once, before any experience is added, so all three amounts belong to the
  // same level even if the reward raises it.
  const int level = PlayerLevel();
  const int factor = isDouble ? 2 : 1;
  // Doubling applies to coins, brains and experience alike: 50 coins become 100.
  const int coins = RewardConstant::GetDailyRewardCoins(level) * factor;
  const int brains = RewardConstant::GetDailyRewardBrains(level) * factor;
  const int exp = RewardConstant::GetDailyRewardExp(level) * factor;
  if (StickmanController* stickman = StickmanController::Instance) {
    stickman->AddDailyRewardCoin(coins);
    stickman->AddDailyRewardBrain(brains);
    stickman->AddDailyRewardExp(static_cast<float>(exp));
  }
  if (GameInfoManager* info = GameInfoManager::Instance) {
    // The date goes in before SaveGame, or the stored record would still offer today's reward
    // after a restart. Only the day is kept, which is all that CanReceiveDailyReward compares.
    info->lastReceivedDailyRewardDate = DateTime::Local(GetEngine().platform.Clock().Now().Date());
    info->SaveGame();
  }
  // Comes after the new date, so the buttons are dimmed and the message for the next day appears.
  LoadDailyRewardInfo();
  HomeLook::SetShown(imgDailyAlert, false);
}

void RewardManager::ReceiveAdReward() {
  // The amount comes from the same call as the button's label in ShowButtonGetCoin, and the
  // message below repeats it.
  const int coins = RewardConstant::GetAdRewardCoins(PlayerLevel());
  if (StickmanController::Instance) StickmanController::Instance->AddDailyRewardCoin(coins);
  if (GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
  // The offer is withdrawn once paid; ShowButtonGetCoin brings it back.
  HomeLook::SetShown(btnGetCoin, false);
  if (LevelManager::Instance) LevelManager::Instance->ShowRewardMessage(coins);
}

void RewardManager::CloseDailyRewardPanel() {
  HomeLook::SetShown(rewardBackground, false);
  HomeLook::SetShown(panelDailyReward, false);
  SetPauseLock(false);
  PlayRewardSound("button close");
}

// The reward is paid before the confirmation closes. For the coins that close also releases the
// pause lock; after a doubled reward the daily panel stays open and keeps it.
void RewardManager::OnAdRewardEarned(REWARD_TYPE type) {
  if (type == REWARD_TYPE::DAILY_REWARD_DOUBLE) {
    ReceiveDailyReward(true);
    CloseDoubleDailyRewardConfirmPanel();
  } else if (type == REWARD_TYPE::REWARD_COINS) {
    ReceiveAdReward();
    CloseAdRewardConfirmPanel();
  }
}

// Pays nothing, so an ad closed early only takes the player back. If the reward was already
// earned, this hides the same confirmation a second time.
void RewardManager::OnRewardedAdClosed(REWARD_TYPE type) {
  if (type == REWARD_TYPE::REWARD_COINS) {
    CloseAdRewardConfirmPanel();
  } else if (type == REWARD_TYPE::DAILY_REWARD_DOUBLE) {
    CloseDoubleDailyRewardConfirmPanel();
  }
}
