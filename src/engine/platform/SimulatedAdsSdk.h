#pragma once
// A desktop stand-in for a mobile advertising SDK that behaves like one: it answers on its own worker
// thread after a realistic delay, loads can fail, and a shown ad covers the screen with a card that
// counts down until it may be closed. A rewarded ad pays only when watched to the end.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/AdsSdk.h"

namespace engine {

class SimulatedAdsSdk final : public AdsSdk {
 public:
  enum class Network { OK, SLOW, FAIL };

  struct Settings {
    Network network = Network::OK;
    double loadSeconds = 0.4;          // answer delay of a load on an OK network (SLOW: ×8)
    double interstitialSeconds = 5.0;  // until the close control appears
    double rewardedSeconds = 15.0;     // until the reward is earned and the close control appears
    bool closeWhenFinished = false;    // headless: the "viewer" closes the ad as soon as it may
  };

  // What the ad card on screen shows; the interface draws it and offers the close control.
  struct Presentation {
    bool rewarded = false;
    double secondsLeft = 0.0;
    bool closable = false;
  };

  explicit SimulatedAdsSdk(Settings settings);
  ~SimulatedAdsSdk() override;
  SimulatedAdsSdk(const SimulatedAdsSdk&) = delete;
  SimulatedAdsSdk& operator=(const SimulatedAdsSdk&) = delete;

  void Initialize(std::function<void()> onInitialized) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        InterstitialLoaded done) override;
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoaded done) override;

  // The ad on screen, if any (any thread).
  std::optional<Presentation> Showing() const;
  // The viewer pressed the close control (early closes of a rewarded ad earn nothing).
  void CloseShowingAd();
  void SetNetwork(Network network);
  // Loads asked for so far, with their extras (tests check the non-personalised flag).
  std::vector<AdRequest> Requests() const;

 private:
  template <class Base>
  class SimulatedAd;
  class SimulatedInterstitial;
  class SimulatedRewarded;
  struct Show {
    std::shared_ptr<FullScreenAd> ad;
    bool rewarded = false;
    std::chrono::steady_clock::time_point started;
    double seconds = 0.0;
    std::function<void(const AdReward&)> onEarned;
    bool earned = false;
  };
  using Clock = std::chrono::steady_clock;

  // Answers a load after the network's delay: a fresh ad of type Ad, or "No fill.".
  template <class Ad, class Done>
  void AnswerLoad(const AdRequest& request, Done done);
  // Runs task on the worker thread after delay seconds.
  void Post(double delaySeconds, std::function<void()> task);
  void StartShow(const std::shared_ptr<FullScreenAd>& ad, bool rewarded,
                 std::function<void(const AdReward&)> onEarned);
  void Worker();
  void TickShow();
  double LoadDelay() const;

  Settings settings_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<Clock::time_point, std::function<void()>>> tasks_;
  std::optional<Show> show_;
  std::vector<AdRequest> requests_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
