#pragma once
// The home scene's offers: the daily reward (once per calendar day by the device's clock, doubled by
// watching a rewarded ad) and the ad coins (once per visit, only while the device is online).

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "services/AdRewardReceiver.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RewardManager final : public engine::Behaviour,
                            public engine::SceneInstance<RewardManager>,
                            public AdRewardReceiver {
 public:
  engine::Image* imgDailyAlert = nullptr;  // the badge on the daily reward entry
  engine::Image* rewardBackground = nullptr;
  engine::Image* panelDailyReward = nullptr;
  engine::Text* textCoin = nullptr;
  engine::Text* textBrain = nullptr;
  engine::Text* textExp = nullptr;
  engine::Button* btnGetFree = nullptr;
  engine::Text* textGetFree = nullptr;
  engine::Button* btnGetDouble = nullptr;
  engine::Text* textDouble = nullptr;
  engine::Image* imgDoubleAd = nullptr;
  engine::Text* textMessage = nullptr;
  engine::Button* btnGetCoin = nullptr;  // starts hidden: shown only when online
  engine::Text* textRewardCoin = nullptr;
  engine::Image* confirmBackground = nullptr;
  engine::Image* panelGetDoubleConfirm = nullptr;
  engine::Image* panelGetAdRewardConfirm = nullptr;

  void Awake() override;
  void Start() override;

  // True unless today's date is the stored one (a date in the future counts as another day).
  bool CanReceiveDailyReward() const;
  void ShowButtonGetCoin();
  void OpenDailyRewardPanel();
  void LoadDailyRewardInfo();
  void OpenDoubleDailyRewardConfirmPanel();
  void CloseDoubleDailyRewardConfirmPanel();
  void OpenAdRewardConfirmPanel();
  void CloseAdRewardConfirmPanel();
  void ProcessGetDoubleDailyReward();
  void ProcessGetAdReward();
  // The free button (false) or a watched ad (true); the buttons only act while the reward is open.
  void ReceiveDailyReward(bool isDouble);
  void ReceiveAdReward();
  void CloseDailyRewardPanel();

  void OnAdRewardEarned(REWARD_TYPE type) override;
  void OnRewardedAdClosed(REWARD_TYPE type) override;

 private:
  bool IsOnline() const;
  int PlayerLevel() const;
  static void SetPauseLock(bool value);
};
