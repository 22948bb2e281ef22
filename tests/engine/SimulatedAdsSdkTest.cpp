#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/platform/SimulatedAdsSdk.h"

namespace {

using engine::SimulatedAdsSdk;

// Waits (up to two seconds of real time) for a condition set by the SDK's thread.
template <class F>
bool Eventually(F condition) {
  for (int i = 0; i < 400; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return condition();
}

SimulatedAdsSdk::Settings Quick(SimulatedAdsSdk::Network network, bool closeWhenFinished = false) {
  SimulatedAdsSdk::Settings s;
  s.network = network;
  s.loadSeconds = 0.01;
  s.interstitialSeconds = 0.05;
  s.rewardedSeconds = 0.05;
  s.closeWhenFinished = closeWhenFinished;
  return s;
}

TEST(SimulatedAdsSdk, AnswersLoadsOnItsOwnThreadAndFailsWhenTheNetworkDoes) {
  SimulatedAdsSdk sdk(Quick(SimulatedAdsSdk::Network::OK));
  std::atomic<bool> loaded{false};
  std::thread::id callbackThread;
  std::mutex m;
  sdk.LoadRewarded("unit", {{{"npa", "1"}}},
                   [&](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> e) {
                     std::lock_guard lock(m);
                     callbackThread = std::this_thread::get_id();
                     loaded = ad && !e && ad->CanShowAd();
                   });
  ASSERT_TRUE(Eventually([&] { return loaded.load(); }));
  {
    std::lock_guard lock(m);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
  }
  EXPECT_EQ(sdk.Requests().at(0).extras.at(0), (std::pair<std::string, std::string>{"npa", "1"}));

  sdk.SetNetwork(SimulatedAdsSdk::Network::FAIL);
  std::atomic<bool> failed{false};
  std::string message;
  sdk.LoadInterstitial("unit", {},
                       [&](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> e) {
                         std::lock_guard lock(m);
                         message = e ? e->message : "";
                         failed = !ad && e;
                       });
  ASSERT_TRUE(Eventually([&] { return failed.load(); }));
  std::lock_guard lock(m);
  EXPECT_EQ(message, "No fill.");
}

struct RewardRun {
  std::atomic<bool> earned{false};
  std::atomic<bool> closed{false};
  std::shared_ptr<engine::RewardedAd> ad;
};

void LoadAndShow(SimulatedAdsSdk& sdk, RewardRun& run) {
  std::atomic<bool> loaded{false};
  sdk.LoadRewarded("unit", {}, [&](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError>) {
    run.ad = ad;
    loaded = true;
  });
  ASSERT_TRUE(Eventually([&] { return loaded.load(); }));
  run.ad->onAdFullScreenContentClosed = [&run] { run.closed = true; };
  run.ad->Show([&run](const engine::AdReward&) { run.earned = true; });
}

TEST(SimulatedAdsSdk, RewardedAdPaysOnlyWhenWatchedToTheEnd) {
  {
    SimulatedAdsSdk sdk(Quick(SimulatedAdsSdk::Network::OK, /*closeWhenFinished=*/true));
    RewardRun run;
    LoadAndShow(sdk, run);
    ASSERT_TRUE(Eventually([&] { return run.closed.load(); }));
    EXPECT_TRUE(run.earned);
    EXPECT_FALSE(run.ad->CanShowAd()) << "an ad shows once";
  }
  {
    SimulatedAdsSdk sdk(Quick(SimulatedAdsSdk::Network::OK));
    RewardRun run;
    LoadAndShow(sdk, run);
    ASSERT_TRUE(sdk.Showing().has_value());
    sdk.CloseShowingAd();  // closed early
    ASSERT_TRUE(Eventually([&] { return run.closed.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(run.earned);
    EXPECT_FALSE(sdk.Showing().has_value());
  }
}

TEST(SimulatedAdsSdk, InterstitialCannotBeClosedBeforeItsCountdownEnds) {
  SimulatedAdsSdk::Settings s = Quick(SimulatedAdsSdk::Network::OK);
  s.interstitialSeconds = 30.0;
  SimulatedAdsSdk sdk(s);
  std::shared_ptr<engine::InterstitialAd> ad;
  std::atomic<bool> loaded{false};
  sdk.LoadInterstitial("unit", {},
                       [&](std::shared_ptr<engine::InterstitialAd> a, std::optional<engine::AdError>) {
                         ad = a;
                         loaded = true;
                       });
  ASSERT_TRUE(Eventually([&] { return loaded.load(); }));
  ad->Show();
  sdk.CloseShowingAd();
  ASSERT_TRUE(sdk.Showing().has_value());
  EXPECT_FALSE(sdk.Showing()->closable);
  EXPECT_GT(sdk.Showing()->secondsLeft, 20.0);
}

}  // namespace
