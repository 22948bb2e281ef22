#pragma once
// A desktop stand-in for a mobile advertising SDK that behaves like one: it answers after a realistic
// delay, loads can fail, and a shown ad covers the screen with a card that counts down until it may
// be closed. A rewarded ad pays only when watched to the end.
//
// Two clocks: on the wall clock (the window) it answers on its own worker thread, as a phone's SDK
// does; on the frame clock (headless runs) its delays are counted in the frames the main loop hands
// it through Tick, and it answers inside Tick, never sleeping, the same way every run of a seed.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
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
    bool frameClock = false;           // headless: time is the frames ticked, not the wall clock
    unsigned seed = 1;                 // spreads the load delays (0.75 to 1.25 of theirs)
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
  bool CoversScreen() const override { return Showing().has_value(); }
  // On the frame clock: the seconds of one frame pass, and whatever fell due answers now.
  void Tick(double frameSeconds) override;

  // The ad on screen, if any (any thread).
  std::optional<Presentation> Showing() const;
  // The viewer pressed the close control (early closes of a rewarded ad earn nothing).
  void CloseShowingAd();
  void SetNetwork(Network network);
  bool OnFrameClock() const { return settings_.frameClock; }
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
    double started = 0.0;
    double seconds = 0.0;
    std::function<void(const AdReward&)> onEarned;
    bool earned = false;
  };
  using Clock = std::chrono::steady_clock;
  // Seconds on this SDK's clock since it was made (call with the mutex held).
  double Now() const;
  // Runs the tasks due by now and the showing ad's end.
  void RunDue();

  // Answers a load after the network's delay: a fresh ad of type Ad, or "No fill.".
  template <class Ad, class Done>
  void AnswerLoad(const AdRequest& request, Done done);
  // Runs task on the worker thread after delay seconds.
  void Post(double delaySeconds, std::function<void()> task);
  void StartShow(const std::shared_ptr<FullScreenAd>& ad, bool rewarded,
                 std::function<void(const AdReward&)> onEarned);
  void Worker();
  void TickShow();
  double LoadDelay();  // with the mutex held

  Settings settings_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<double, std::function<void()>>> tasks_;
  std::optional<Show> show_;
  std::vector<AdRequest> requests_;
  bool stopping_ = false;
  Clock::time_point startWall_ = Clock::now();
  double frameSeconds_ = 0.0;  // the frame clock
  std::mt19937 random_;
  std::thread worker_;  // the wall clock's only
};

}  // namespace engine
