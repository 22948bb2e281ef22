#pragma once
// The game's one contact with the advertising SDK: keeps an interstitial and a rewarded ad loaded,
// shows them on request and turns a watched rewarded ad into the reward that was asked for. The
// first one lives for the whole run (it survives scene loads); later copies remove themselves.
//
// The SDK answers on a thread of its own. Its callbacks only post work to a mailbox that Update
// empties on the main loop; a callback that comes after the manager is gone finds the mailbox shut
// and touches nothing.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/AdsSdk.h"
#include "tables/REWARD_TYPE.h"

class AdManager final : public engine::Behaviour {
 public:
  static inline AdManager* Instance = nullptr;  // the one live ad manager

  // The ad unit ids of this build.
  static const char* const INTERSTITIAL_AD_UNIT;
  static const char* const REWARDED_AD_UNIT;

  std::shared_ptr<engine::InterstitialAd> _interstitialAd;  // the loaded interstitial, if any
  std::shared_ptr<engine::RewardedAd> _rewardedAd;          // the loaded rewarded ad, if any
  std::string _interstitialAdId;
  std::string _rewardedAdId;
  // What the rewarded ad being shown pays for; kept between requests.
  REWARD_TYPE rewardType = REWARD_TYPE::DAILY_REWARD_DOUBLE;

  AdManager();
  ~AdManager() override;

  void Awake() override;
  void Start() override;
  // Runs the SDK's answers that have arrived (also while the game is paused).
  void Update() override;

  void ShowInterstitialAd();
  void SetRewardType(REWARD_TYPE type) { rewardType = type; }
  void ShowRewardedAd();
  void RequestInterstitialAd();
  void RequestRewardedAd();
  engine::AdRequest CreateAdRequest() const;
  void DestroyInterstitialAd();
  // The rewarded ad was watched to its end.
  void HandleUserEarnedReward(const engine::AdReward& reward);
  // The rewarded ad closed, earned or not.
  void HandleRewardedAdClosed();

 private:
  class Mailbox;

  // Wraps handler so that calling the result on any thread runs handler on the main loop.
  template <class... Args, class F>
  std::function<void(Args...)> OnMainLoop(F handler);
  void OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                            const std::optional<engine::AdError>& error);
  void OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error);
  void OnSdkInitialized();

  engine::AdsSdk* sdk_ = nullptr;
  std::shared_ptr<Mailbox> mailbox_;
  std::vector<std::function<void()>> work_;  // the mailbox's contents being run
};
