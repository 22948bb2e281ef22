/*
 * Runs a level from its day card to its win or loss panel and pays the rewards into the game
 * record. Most steps are chained by Invoke: StartLevel leads to StartLevelWage and the first wave,
 * SetLose to ShowLostPanel and ShowLoseButtons, and ShowWinPanel schedules stars, advertisement,
 * prize and buttons. Because scheduled calls still arrive after a revive, the loss steps check the
 * state again when they run. Both kinds of revive meet in EndLoss, which can go straight on to the
 * win. Level 0 is the home scene and skips the level start.
 */
#include "level/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/EnemiesManager.h"
#include "level/LevelCompanion.h"
#include "level/LevelHero.h"
#include "level/NetworkManager.h"
#include "level/PrizeManager.h"
#include "scenery/StarsController.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/LevelConstant.h"
#include "tables/REWARD_TYPE.h"

namespace {

using engine::TextFormat;

void SetShown(const engine::Component* c, bool shown) {
  if (c) c->gameObject->SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

// Slides an alert in or out through its animator; an alert without one just shows or hides.
void SetAlertShowing(const engine::Image* alert, bool showing) {
  if (!alert) return;
  if (auto* animator = alert->gameObject->GetComponent<engine::Animator>()) {
    animator->SetBool(LevelManager::IS_SHOWING, showing);
  } else if (!showing) {
    alert->gameObject->SetActive(false);
  }
}

void MuteMusic(bool mute) {
  if (!SoundManager::Instance) return;
  if (mute) {
    SoundManager::Instance->MuteMusicSource();
  } else {
    SoundManager::Instance->UnMuteMusicSource();
  }
}

float PlaneDistance(const engine::Image* from, const engine::Image* to) {
  // A missing image counts as infinitely far, so its quarter can't win a strict comparison in
  // CalculatePrize.
  if (!from || !to) return std::numeric_limits<float>::infinity();
  const engine::Vector3 a = from->transform->Position();
  const engine::Vector3 b = to->transform->Position();
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A map level's one-time reward: its award text and what it changes in the record.
struct LevelReward {
  int level;
  const char* text;
};
// Holds only the level and its text; the change to the record is in the switch of
// CheckLevelReward, so a new row needs a case there too.
constexpr LevelReward LEVEL_REWARDS[] = {
    {4, "HP BOOST UNLOCKED"}, {8, "DAMAGE +1"},   {12, "MP BOOST UNLOCKED"},
    {16, "MINE UNLOCKED"},    {20, "GOLD +1000"}, {24, "HEALTH REGEN UNLOCKED"},
};

}  // namespace

void LevelManager::Start() { Init(); }

void LevelManager::OnApplicationFocus(bool hasFocus) {
  // Losing focus opens the pause panel, except at home or when it is already open;
  // OnButtonPausePressed itself turns down a won level.
  if (hasFocus || level == 0 || (pauseBackground && pauseBackground->gameObject->ActiveSelf())) return;
  OnButtonPausePressed();
}

void LevelManager::Init() {
  if (level == 0) return;
  levelMode = LEVEL_MODE::NORMAL;
  isWon = false;
  isUsedRevive = false;
  isLevelFirstCompleted = false;
  levelPrizeQuarter = 1;
  SetText(textDay, TextFormat::Format(DAY_FORMAT, level));
  engine::Text* const prizes[] = {textPrize1, textPrize2, textPrize3, textPrize4};
  // The same multiples that CalculatePrize pays: with levelMinReward 50 the labels read 50, 100,
  // 150 and 200.
  for (int i = 0; i < 4; ++i) SetText(prizes[i], TextFormat::Format("{0}", levelMinReward * (i + 1)));
  // A fresh record waits for the first level's tutorial, which starts the level when it closes; any
  // other level starts as if the tutorial had been closed.
  if (!IsTutorialPending()) StartLevel();
}

bool LevelManager::IsTutorialPending() const {
  // Without a GameInfoManager nothing counts as pending, so the level starts at once.
  return level == 1 && GameInfoManager::Instance && !GameInfoManager::Instance->isTutorialShowed;
}

void LevelManager::StartLevel() {
  isLevelStarted = true;
  SetShown(imgDay, true);
  Invoke(&LevelManager::StartLevelWage, START_LEVEL_WAGE_DELAY, "StartLevelWage");
}

void LevelManager::StartLevelWage() {
  SetShown(imgStart, true);
  // FIRST_WAVE_DELAY is counted from here, on top of the delay that led to this call.
  if (EnemiesManager* waves = EnemiesManager::Instance) StartRoutine(waves->ActiveWave(0, FIRST_WAVE_DELAY));
  if (SoundManager::Instance) SoundManager::Instance->PlayMusic("background music 1");
}

float LevelManager::GetLevelDifficulty() const {
  return levelDifficulty + LevelConstant::GetModeDifficulty(levelMode);
}

void LevelManager::SetLose() {
  isLose = true;
  // Pairs with lostPanelsDue_: each death schedules exactly one ShowLostPanel with the same delay,
  // so the nth call belongs to the nth death.
  ++deaths_;
  if (GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
  Invoke(&LevelManager::ShowLostPanel, LOST_PANEL_DELAY, "ShowLostPanel");
}

void LevelManager::ShowLostPanel() {
  // Scheduled operations are never cancelled: a revive since the death makes this one stale, and so
  // does a later death, which has its own on the way.
  const int death = ++lostPanelsDue_;
  // Die, revive and die again before the first panel is due: deaths_ is 2, the first call has
  // death 1 and returns, and the second has 2 and opens the panel.
  if (!isLose || death != deaths_) return;
  SetShown(LoseBackground, true);
  Invoke(&LevelManager::ShowLoseButtons, LOSE_BUTTONS_DELAY, "ShowLoseButtons");
  MuteMusic(true);
  PlaySound("defeated");
}

void LevelManager::ShowLoseButtons() {
  if (!isLose) return;  // revived since the panel opened
  SetShown(btnRetry, true);
  SetShown(btnLoseHome, true);
  const bool online = NetworkManager::Instance && NetworkManager::Instance->isNetworkAvailable;
  // The revive is paid for with an advertisement, so it needs a network, and it is offered only
  // until one has been used in this level.
  if (online && !isUsedRevive) SetShown(btnRevive, true);
}

void LevelManager::OnButtonRevivePressed() {
  SetShown(AdBackground, true);
  PlaySound("button click");
}

void LevelManager::OnButtonAdYesPressed() {
  PlaySound("button click");
  if (!AdManager::Instance) {
    GetLog().Warning("LevelManager: no AdManager, so no revive advertisement can be shown");
    return;
  }
  // Set before the advertisement is requested, so the reward type is already in place when it
  // runs.
  AdManager::Instance->rewardType = REWARD_TYPE::REWARD_REVIVE;
  AdManager::Instance->ShowRewardedAd();
}

void LevelManager::OnButtonAdNoPressed() {
  SetShown(AdBackground, false);
  PlaySound("button click");
}

void LevelManager::CompleteWatchingVideoReward() {
  // Has three effects: ShowLoseButtons stops offering the revive, CloseVideoRewardAd leaves the
  // screen alone, and ShowInterstitialAd skips its advertisement after a win.
  isUsedRevive = true;
  EndLoss();
}

// Leaves isUsedRevive as it is, so reviving by key doesn't use up the revive by advertisement.
void LevelManager::ReviveByKey() { EndLoss(); }

void LevelManager::EndLoss() {
  // Cleared first, which turns a ShowLostPanel or ShowLoseButtons still on its way into a no-op.
  isLose = false;
  // Must come before the win check below: ShowWinPanel returns while the hero is dead, and the
  // stars are taken from his health.
  if (LevelHero* hero = LevelHero::Active()) hero->Revive();
  LevelCompanion::TellHeroRevived();
  SetShown(btnRetry, false);
  SetShown(btnLoseHome, false);
  SetShown(btnRevive, false);
  SetShown(AdBackground, false);
  SetShown(LoseBackground, false);
  // The last wave fell while he was down: the win he earned comes now.
  if (EnemiesManager::Instance && EnemiesManager::Instance->areAllWavesDefeated) ShowWinPanel();
  MuteMusic(false);
}

void LevelManager::CloseVideoRewardAd() {
  // Once the reward has been granted, EndLoss has already put the loss panel away; otherwise the
  // offer is withdrawn and retry and home remain.
  if (isUsedRevive) return;
  SetShown(btnRevive, false);
  SetShown(AdBackground, false);
}

void LevelManager::OnButtonPausePressed() {
  if (isWon) return;
  // Resuming sets the scale to 1 rather than to its earlier value, so any other time scale in
  // force is lost by a pause.
  GetEngine().SetTimeScale(0.f);
  SetShown(pauseBackground, true);
  if (SoundManager::Instance) SoundManager::Instance->HoldMusic(SoundManager::MusicHold::PAUSE_PANEL, true);
  // At home the hub also learns that the pause panel is open (HouseManager, with the home scene).
}

void LevelManager::OnButtonResumePressed() {
  GetEngine().SetTimeScale(1.f);
  SetShown(pauseBackground, false);
  if (SoundManager::Instance) SoundManager::Instance->HoldMusic(SoundManager::MusicHold::PAUSE_PANEL, false);
  // Only the home scene saves on resume; a running level saves at a death, a win or a prize claim.
  if (level == 0 && GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
}

void LevelManager::ShowWinPanel() {
  LevelHero* hero = LevelHero::Active();
  // Nothing is paid or saved for a dead hero; EndLoss calls this again after a revive if all waves
  // have fallen.
  if (hero && hero->GetDead()) return;
  // Also when the win waited for a revive: a won level does not pause.
  isWon = true;
  GameInfoManager* info = GameInfoManager::Instance;
  // Taken once, so the record and the star display agree even if his health changes during the
  // delays.
  int totalStars = GetLevelStars();
  std::string award;
  if (info) {
    // Only the newest open level advances the map. Winning level 3 with mapLevel 3 makes it 4,
    // which is even and adds a skill point; winning level 3 again changes neither. At
    // MAX_MAP_LEVEL the map stays put, so isLevelFirstCompleted stays false and no prize panel
    // follows.
    if (level == info->mapLevel && level < LevelConstant::MAX_MAP_LEVEL) {
      isLevelFirstCompleted = true;
      info->mapLevel += 1;
      // Every level that opens after an odd one brings a skill point.
      if (info->mapLevel % 2 == 0) info->skillPoints += 1;
    }
    if (level >= 1) {
      const auto index = static_cast<std::size_t>(level - 1);
      // Levels count from 1 and the list from 0: level 5 with two entries stored grows the list to
      // five, with zeros for the gap. A worse result never replaces a better one.
      if (info->levelStars.size() <= index) info->levelStars.resize(index + 1, 0);
      if (info->levelStars[index] < totalStars) info->levelStars[index] = totalStars;
    }
    // Comes before SaveGame, so the reward and the mark that it was paid are saved together with
    // the stars.
    award = CheckLevelReward();
    info->SaveGame();
  }

  if (hero) hero->StopMoving();
  SetShown(UIBackground, false);
  SetShown(WinBackground, true);
  if (!award.empty() && imgAlert) {
    // The award text belongs to the alert's first child; an alert without children still slides
    // in, with its text unchanged.
    if (imgAlert->transform->ChildCount() > 0) {
      SetText(imgAlert->transform->GetChild(0)->gameObject->GetComponent<engine::Text>(), award);
    }
    SetShown(imgAlert, true);
    SetAlertShowing(imgAlert, true);
    Invoke(&LevelManager::HideAwardMessage, AWARD_MESSAGE_DURATION, "HideAwardMessage");
  }
  StartRoutine(ShowStars(totalStars, STARS_DELAY));
  Invoke(&LevelManager::ShowInterstitialAd, INTERSTITIAL_DELAY, "ShowInterstitialAd");
  // The flag is set above only when the map advanced, so replays bring no prize.
  if (isLevelFirstCompleted) Invoke(&LevelManager::ShowPrizePanel, PRIZE_PANEL_DELAY, "ShowPrizePanel");
  Invoke(&LevelManager::ShowWinButtons, WIN_BUTTONS_DELAY, "ShowWinButtons");

  MuteMusic(true);
  PlaySound("victory");
  if (totalStars == 2) PlaySound("well done");
  if (totalStars == 3) PlaySound("flawless victory");
}

int LevelManager::GetLevelStars() const {
  const LevelHero* hero = LevelHero::Active();
  // Also keeps the division below from a zero start health; a win is worth at least one star.
  if (!hero || hero->GetStartHealth() <= 0.f) return 1;
  const float share = hero->GetHealth() / hero->GetStartHealth();
  if (static_cast<double>(share) >= THREE_STARS_HEALTH) return 3;
  if (static_cast<double>(share) >= TWO_STARS_HEALTH) return 2;
  return 1;
}

engine::Routine LevelManager::ShowStars(int totalStars, float delayTime) {
  co_await engine::Wait::Seconds(delayTime);
  if (StarsController::Instance) StarsController::Instance->ShowStars(totalStars);
}

std::string LevelManager::CheckLevelReward() {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return {};
  const LevelReward* reward = nullptr;
  for (const LevelReward& r : LEVEL_REWARDS) {
    if (r.level == level) reward = &r;
  }
  if (!reward) return {};
  // Levels can be replayed, so a reward already listed here returns an empty text, and
  // ShowWinPanel then shows no alert.
  for (int paid : info->receivedRewardLevels) {
    if (paid == level) return {};
  }
  switch (level) {
    case 4:
      info->skillUnlocked["Health"] = true;
      break;
    case 12:
      info->skillUnlocked["Magic"] = true;
      break;
    case 16:
      info->abilityUnlocked["Mine"] = true;
      break;
    case 20:
      // Goes through AddCoins so that the hero's copy and the coin label follow the record.
      AddCoins(LEVEL_20_GOLD);
      break;
    case 24:
      info->skillUnlocked["Health Regeneration"] = true;
      break;
    default:  // level 8: the damage point comes from the map level itself
      break;
  }
  // Listed in memory only; the caller has to save.
  info->receivedRewardLevels.push_back(level);
  return reward->text;
}

void LevelManager::ShowInterstitialAd() {
  // A player who has watched an advertisement to revive is spared this one.
  if (isUsedRevive) return;
  if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
}

void LevelManager::ShowPrizePanel() {
  SetShown(panelPrize, true);
  // Sets the prize wheel turning; the payout is settled later by CalculatePrize and
  // ClosePrizePanel.
  if (PrizeManager::Instance) PrizeManager::Instance->isRotating = true;
}

void LevelManager::CalculatePrize() {
  const float d1 = PlaneDistance(imgPrizeArrow, imgQuarterBorder1);
  const float d2 = PlaneDistance(imgPrizeArrow, imgQuarterBorder2);
  const float d3 = PlaneDistance(imgPrizeArrow, imgQuarterBorder3);
  const float d4 = PlaneDistance(imgPrizeArrow, imgQuarterBorder4);
  // Ties go to the lower quarter.
  int quarter = 1;
  // Strict comparisons from the highest quarter down settle ties: for distances 5, 3, 3 and 9,
  // quarter 4 fails, quarter 3 fails because 3 is not below 3, and quarter 2 wins with 3 below 5.
  if (d4 < std::min({d3, d2, d1})) {
    quarter = 4;
  } else if (d3 < std::min(d2, d1)) {
    quarter = 3;
  } else if (d2 < d1) {
    quarter = 2;
  }
  levelPrizeQuarter = quarter;
  engine::Image* const borders[] = {imgQuarterBorder1, imgQuarterBorder2, imgQuarterBorder3,
                                    imgQuarterBorder4};
  SetShown(borders[quarter - 1], true);
  SetText(textPrizeCoins, TextFormat::Format("{0}", quarter * levelMinReward));
  SetShown(textPrizeCoins, true);
  SetShown(imgPrizeCoin, true);
  // Enabled only now that levelPrizeQuarter holds the result that ClosePrizePanel pays out.
  if (btnClaim) btnClaim->SetInteractable(true);
  if (textClaim) textClaim->color = engine::Color::White();
}

void LevelManager::ClosePrizePanel() {
  PlaySound("button click");
  SetShown(panelPrize, false);
  // The coins are added here, not when the wheel stops. Init sets levelPrizeQuarter to 1, so
  // closing without a result pays the smallest prize.
  AddCoins(levelPrizeQuarter * levelMinReward);
  if (GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
}

void LevelManager::ShowWinButtons() {
  SetShown(btnNextLevel, true);
  SetShown(btnWinHome, true);
}

void LevelManager::HideAwardMessage() { SetAlertShowing(imgAlert, false); }

bool LevelManager::CanReceiveDailyMinerCoin() const {
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return false;
  const engine::LocalDateTime today = GetEngine().platform.Clock().Now().Date();
  // Calendar days are compared, not elapsed hours: coins taken at 23:50 can be taken again at
  // 00:10. The day of the first login pays nothing.
  if (info->firstLoginDate.ToLocalDateTime().Date() == today) return false;
  if (info->lastReceivedMinerCoinsDate &&
      info->lastReceivedMinerCoinsDate->ToLocalDateTime().Date() == today) {
    return false;
  }
  return true;
}

void LevelManager::HandleReceiveDailyMinerCoin() {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info || !CanReceiveDailyMinerCoin()) return;
  // Always one day's output, however many days have passed: 10 coins an hour pay 240.
  const int coins = info->GetMineProducedCoinsPerHour() * 24;
  AddCoins(coins);
  ShowCoinAlert(coins);
  // Stamped before saving, so the coins and the date that blocks a second payment are stored
  // together.
  info->lastReceivedMinerCoinsDate = DateTime::Local(GetEngine().platform.Clock().Now());
  info->SaveGame();
}

void LevelManager::ShowRewardMessage(int coins) { ShowCoinAlert(coins); }

void LevelManager::HideMessage() { SetAlertShowing(imgAlertMinerCoin, false); }

// Changes the record in memory, the hero's copy and the label, but doesn't save; callers do that
// once their other changes are made.
void LevelManager::AddCoins(int coins) {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  info->totalCoins += coins;
  // The stickman counts from his own copy of the total: keep it in step.
  if (LevelHero* hero = LevelHero::Active()) hero->SetTotalCoins(info->totalCoins);
  SetText(textTotalCoins, TextFormat::Format("{0}", info->totalCoins));
}

void LevelManager::ShowCoinAlert(int coins) {
  SetText(textAlertMinerCoin, TextFormat::Format(RECEIVED_COINS_FORMAT, coins));
  // The alert has to be activated here because SetAlertShowing only drives the animator and never
  // activates the object itself.
  SetShown(imgAlertMinerCoin, true);
  SetAlertShowing(imgAlertMinerCoin, true);
  Invoke(&LevelManager::HideMessage, REWARD_MESSAGE_DURATION, "HideMessage");
}

void LevelManager::PlaySound(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}
