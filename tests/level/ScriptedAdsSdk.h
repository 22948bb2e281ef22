#pragma once
// An advertising SDK that answers when the test says so, each answer from a thread of its own as a
// real SDK's would come. Shown ads stay on screen until the test finishes or closes them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/AdsSdk.h"

class ScriptedAdsSdk final : public engine::AdsSdk {
 public:
  // A loaded interstitial; shows once.
  class Interstitial final : public engine::InterstitialAd {
   public:
    bool CanShowAd() const override { return !shown && !destroyed; }
    void Destroy() override { destroyed = true; }
    void Show() override { shown = true; }
    bool shown = false;
    bool destroyed = false;
  };
  // A loaded rewarded ad; shows once.
  class Rewarded final : public engine::RewardedAd {
   public:
    bool CanShowAd() const override { return !shown && !destroyed; }
    void Destroy() override { destroyed = true; }
    void Show(std::function<void(const engine::AdReward&)> onUserEarnedReward) override {
      shown = true;
      onEarned = std::move(onUserEarnedReward);
    }
    bool shown = false;
    bool destroyed = false;
    std::function<void(const engine::AdReward&)> onEarned;
  };

  void Initialize(std::function<void()> onInitialized) override {
    waiting_.push_back(std::move(onInitialized));
  }
  void LoadInterstitial(const std::string& adUnitId, const engine::AdRequest& request,
                        InterstitialLoaded done) override {
    requests.push_back({adUnitId, request});
    waiting_.push_back([this, done = std::move(done)] {
      if (failLoads) {
        done(nullptr, engine::AdError{"No fill."});
        return;
      }
      interstitial = std::make_shared<Interstitial>();
      done(interstitial, std::nullopt);
    });
  }
  void LoadRewarded(const std::string& adUnitId, const engine::AdRequest& request,
                    RewardedLoaded done) override {
    requests.push_back({adUnitId, request});
    waiting_.push_back([this, done = std::move(done)] {
      if (failLoads) {
        done(nullptr, engine::AdError{"No fill."});
        return;
      }
      rewarded = std::make_shared<Rewarded>();
      done(rewarded, std::nullopt);
    });
  }

  // Answers every call made so far (initialisations and loads), each on another thread.
  void AnswerAll() {
    std::vector<std::function<void()>> answers;
    answers.swap(waiting_);
    for (auto& answer : answers) OnOtherThread(answer);
  }
  // The viewer watches the shown rewarded ad to its end, then closes it.
  void WatchRewardedToEnd() {
    OnOtherThread([ad = rewarded] { ad->onEarned(engine::AdReward{10.0, "coins"}); });
    CloseRewarded();
  }
  // The viewer closes the shown rewarded ad (early, unless WatchRewardedToEnd).
  void CloseRewarded() {
    OnOtherThread([ad = rewarded] { ad->onAdFullScreenContentClosed(); });
  }
  void CloseInterstitial() {
    OnOtherThread([ad = interstitial] { ad->onAdFullScreenContentClosed(); });
  }
  static void OnOtherThread(const std::function<void()>& f) { std::thread(f).join(); }

  bool failLoads = false;
  std::vector<std::pair<std::string, engine::AdRequest>> requests;
  std::shared_ptr<Interstitial> interstitial;  // the last one loaded
  std::shared_ptr<Rewarded> rewarded;

 private:
  std::vector<std::function<void()>> waiting_;
};
