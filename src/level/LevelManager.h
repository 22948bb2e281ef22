#pragma once
// The run of the current scene's level: which level it is (0 at home), its start, the loss with its
// single revive, and the win with its stars, rewards and prize wheel. At home it serves the pause
// panel, the miner's daily coins and the message of an advertisement's coins.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "services/PlayedLevel.h"
#include "tables/LEVEL_MODE.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class LevelManager final : public engine::Behaviour,
                           public engine::SceneInstance<LevelManager>,
                           public PlayedLevel {
 public:
  static constexpr float START_LEVEL_WAGE_DELAY = 3.f;  // day card to start banner
  static constexpr float FIRST_WAVE_DELAY = 2.8f;       // start banner to the first wave
  static constexpr float LOST_PANEL_DELAY = 3.f;
  static constexpr float LOSE_BUTTONS_DELAY = 2.5f;
  static constexpr float STARS_DELAY = 1.5f;
  static constexpr float AWARD_MESSAGE_DURATION = 5.f;
  static constexpr float INTERSTITIAL_DELAY = 6.f;
  static constexpr float PRIZE_PANEL_DELAY = 6.75f;
  static constexpr float WIN_BUTTONS_DELAY = 7.f;
  static constexpr float REWARD_MESSAGE_DURATION = 5.f;
  // Health shares of the stars.
  static constexpr double THREE_STARS_HEALTH = 0.8;
  static constexpr double TWO_STARS_HEALTH = 0.5;
  static constexpr int LEVEL_20_GOLD = 1000;
  // The animator flag of the alerts that slide in and out.
  static constexpr const char* IS_SHOWING = "isShowing";
  static constexpr const char* RECEIVED_COINS_FORMAT = "RECEIVED {0} COINS";
  static constexpr const char* DAY_FORMAT = "DAY {0}";

  // Scene data: which level this is.
  int level = 0;                             // map level 1..24; 0 in the home scene
  float levelDifficulty = 1.f;               // base difficulty factor, read by enemies and coins
  int levelMinReward = 0;                    // coin unit of the prize wheel
  bool isBossFight = false;                  // the last wave holds the boss
  engine::Transform* fireworkPos = nullptr;  // where the stickgirl's firework flies to

  // Scene data: the interface.
  engine::Image* imgDay = nullptr;  // the day card
  engine::Text* textDay = nullptr;
  engine::Image* imgStart = nullptr;      // the start banner
  engine::Image* UIBackground = nullptr;  // the in-play interface
  engine::Image* pauseBackground = nullptr;
  engine::Image* WinBackground = nullptr;
  engine::Image* LoseBackground = nullptr;
  engine::Image* AdBackground = nullptr;  // the revive offer, with its yes and no buttons
  engine::Button* btnNextLevel = nullptr;
  engine::Button* btnWinHome = nullptr;
  engine::Button* btnRetry = nullptr;
  engine::Button* btnLoseHome = nullptr;
  engine::Button* btnRevive = nullptr;
  engine::Text* textTotalCoins = nullptr;
  engine::Image* imgAlertMinerCoin = nullptr;  // the coin message, with an animator
  engine::Text* textAlertMinerCoin = nullptr;
  engine::Image* imgAlert = nullptr;  // the award alert; its first child holds the text
  // The prize wheel.
  engine::Image* panelPrize = nullptr;
  engine::Image* imgPrizeArrow = nullptr;
  engine::Image* imgQuarterBorder1 = nullptr;
  engine::Image* imgQuarterBorder2 = nullptr;
  engine::Image* imgQuarterBorder3 = nullptr;
  engine::Image* imgQuarterBorder4 = nullptr;
  engine::Text* textPrize1 = nullptr;
  engine::Text* textPrize2 = nullptr;
  engine::Text* textPrize3 = nullptr;
  engine::Text* textPrize4 = nullptr;
  engine::Text* textPrizeCoins = nullptr;
  engine::Image* imgPrizeCoin = nullptr;
  engine::Button* btnClaim = nullptr;
  engine::Text* textClaim = nullptr;

  // Run state, reset when the level starts.
  LEVEL_MODE levelMode = LEVEL_MODE::NORMAL;
  bool isWon = false;                  // the last wave fell while the stickman lived
  bool isUsedRevive = false;           // this level's revive is spent
  bool isLevelFirstCompleted = false;  // this win opened the next map level
  int levelPrizeQuarter = 1;           // the wheel's quarter, 1..4
  bool isLose = false;                 // the stickman died (and has not been revived since)
  bool isLevelStarted = false;         // the day card has been shown (at once, or after the tutorial)

  void Awake() override {
    RegisterInstance(this);
    RegisterPlayedLevel(*this);
  }
  int PlayedLevelNumber() const override { return level; }
  void Start() override;
  // A level that loses the focus (the window left, the phone's app sent away) pauses itself.
  void OnApplicationFocus(bool hasFocus) override;

  // Level set-up; nothing at home.
  void Init();
  // The day card, then the start banner after 3 seconds. Called by Init, or by the first level's
  // tutorial when it closes.
  void StartLevel();
  // The start banner, the music, and the first wave 2.8 seconds later.
  void StartLevelWage();
  // The base difficulty plus the mode's addition.
  float GetLevelDifficulty() const;
  void SetIsWon() { isWon = true; }
  // The stickman died: saves at once and shows the lost panel 3 seconds later.
  void SetLose();
  void ShowLostPanel();
  void ShowLoseButtons();

  // Buttons of the level's interface.
  void OnButtonRevivePressed();
  void OnButtonAdYesPressed();
  void OnButtonAdNoPressed();
  void OnButtonPausePressed();
  void OnButtonResumePressed();

  // The revive ad was watched to the end: the stickman stands up again.
  void CompleteWatchingVideoReward() override;
  // The desktop's E key: a free revive that ends the loss as the ad's does, the revive kept.
  void ReviveByKey();
  // Level 1 on a record that has not seen the tutorial waits for it to close.
  bool IsTutorialPending() const;
  // The revive ad closed: unless it revived, the offer is gone for this level.
  void CloseVideoRewardAd() override;

  // The win: opens the next level, stores the stars, pays, saves, and runs the win panel's timeline.
  void ShowWinPanel();
  // 3, 2 or 1 by the health left.
  int GetLevelStars() const;
  engine::Routine ShowStars(int totalStars, float delayTime);
  // Pays this level's one-time reward if it has one not yet paid; returns its award text or "".
  std::string CheckLevelReward();
  void ShowInterstitialAd();
  void ShowPrizePanel();
  // The wheel stopped: works out the quarter under the arrow.
  void CalculatePrize();
  // The claim button: pays the wheel's prize and saves.
  void ClosePrizePanel();
  void ShowWinButtons();
  void HideAwardMessage();

  // At home: one day of the miner's coins, once per calendar day from the second day on.
  bool CanReceiveDailyMinerCoin() const;
  void HandleReceiveDailyMinerCoin();
  // "RECEIVED {0} COINS" for 5 seconds.
  void ShowRewardMessage(int coins);
  void HideMessage();

 private:
  // Stands the stickman up and takes the loss off the screen; a win that fell meanwhile comes now.
  void EndLoss();
  // Adds coins to the record (and the stickman's count of it) and shows the total.
  void AddCoins(int coins);
  void ShowCoinAlert(int coins);
  static void PlaySound(const char* name);

  int deaths_ = 0;         // deaths so far in this level
  int lostPanelsDue_ = 0;  // scheduled lost panels that came due so far
};
