/*
 * Checks the simulated ads SDK under both of its clocks: real time on its own thread, and frame
 * time that moves only with Tick. The threaded tests shorten the waits with Quick and poll atomic
 * flags through Eventually, because the callbacks arrive from another thread. The frame-clock
 * tests count ticks through FrameClockRun and use plain variables, as the callbacks run inside
 * Tick. An ad has to be loaded before it can be shown, and the closed handler is set between the
 * two.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <ostream>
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
  // A last look, for a condition that came true during the final sleep.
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
  sdk.LoadRewarded(
      "unit", {{{"npa", "1"}}},
      [&](const std::shared_ptr<engine::RewardedAd>& ad, const std::optional<engine::AdError>& e) {
        // The lock guards the plain thread id. The flag is set last, so once the poll sees it the
        // id has been written.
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

  // The change is made on the running SDK and must count for the next load.
  sdk.SetNetwork(SimulatedAdsSdk::Network::FAIL);
  std::atomic<bool> failed{false};
  std::string message;
  sdk.LoadInterstitial(
      "unit", {},
      [&](const std::shared_ptr<engine::InterstitialAd>& ad, const std::optional<engine::AdError>& e) {
        std::lock_guard lock(m);
        message = e ? e->message : "";
        failed = !ad && e;
      });
  ASSERT_TRUE(Eventually([&] { return failed.load(); }));
  std::lock_guard lock(m);
  EXPECT_EQ(message, "No fill.");
}

// The flags are atomic because the SDK's thread sets them while the test polls. The callbacks hold
// this run by reference, so it must stay alive while its ad is showing.
struct RewardRun {
  std::atomic<bool> earned{false};
  std::atomic<bool> closed{false};
  std::shared_ptr<engine::RewardedAd> ad;
};

// Returns void because a failing ASSERT_TRUE leaves the function with a plain return.
void LoadAndShow(SimulatedAdsSdk& sdk, RewardRun& run) {
  std::atomic<bool> loaded{false};
  sdk.LoadRewarded("unit", {},
                   [&](const std::shared_ptr<engine::RewardedAd>& ad, const std::optional<engine::AdError>&) {
                     run.ad = ad;
                     loaded = true;
                   });
  ASSERT_TRUE(Eventually([&] { return loaded.load(); }));
  // Set before Show, since an ad of 0.05 s could otherwise end before anyone listens.
  run.ad->onAdFullScreenContentClosed = [&run] { run.closed = true; };
  run.ad->Show([&run](const engine::AdReward&) { run.earned = true; });
}

TEST(SimulatedAdsSdk, RewardedAdPaysOnlyWhenWatchedToTheEnd) {
  {
    SimulatedAdsSdk sdk(Quick(SimulatedAdsSdk::Network::OK, /*closeWhenFinished=*/true));
    RewardRun run;
    LoadAndShow(sdk, run);
    ASSERT_TRUE(Eventually([&] { return run.closed.load(); }));
    // Read as soon as the close is seen, so the reward must have been paid before the close was
    // reported.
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
    // Twice the ad's 0.05 s, so a reward still waiting on its timer would have come by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(run.earned);
    EXPECT_FALSE(sdk.Showing().has_value());
  }
}

TEST(SimulatedAdsSdk, InterstitialCannotBeClosedBeforeItsCountdownEnds) {
  SimulatedAdsSdk::Settings s = Quick(SimulatedAdsSdk::Network::OK);
  // Long enough that the countdown can't run out during the test; the load keeps its 0.01 s.
  s.interstitialSeconds = 30.0;
  SimulatedAdsSdk sdk(s);
  std::shared_ptr<engine::InterstitialAd> ad;
  std::atomic<bool> loaded{false};
  sdk.LoadInterstitial(
      "unit", {},
      [&](const std::shared_ptr<engine::InterstitialAd>& a, const std::optional<engine::AdError>&) {
        ad = a;
        loaded = true;
      });
  ASSERT_TRUE(Eventually([&] { return loaded.load(); }));
  ad->Show();
  sdk.CloseShowingAd();
  ASSERT_TRUE(sdk.Showing().has_value());
  EXPECT_FALSE(sdk.Showing()->closable);
  // The ten seconds of slack allow for a slow machine.
  EXPECT_GT(sdk.Showing()->secondsLeft, 20.0);
}

// On the frame clock (headless runs) the network answers inside Tick, on the frames it is handed.
struct FrameClockRun {
  explicit FrameClockRun(SimulatedAdsSdk::Network network, unsigned seed = 1)
      : sdk(Settings(network, seed)) {}
  // The load and ad lengths stay at the SDK's defaults, so the frame counts expected below measure
  // those. Static, because it is called to build sdk.
  static SimulatedAdsSdk::Settings Settings(SimulatedAdsSdk::Network network, unsigned seed) {
    SimulatedAdsSdk::Settings s;
    s.network = network;
    s.frameClock = true;
    s.closeWhenFinished = true;
    s.seed = seed;
    return s;
  }
  // Ticks frames of 1/60 s until done holds; the frames it took, or -1 after max frames.
  template <class F>
  int FramesUntil(F done, int max = 100'000) {
    // The condition is tested before the tick, so the result is the number of ticks made: 0 if it
    // already holds.
    for (int frame = 0; frame <= max; ++frame) {
      if (done()) return frame;
      sdk.Tick(1.0 / 60.0);
    }
    return -1;
  }
  SimulatedAdsSdk sdk;
};

struct NetworkCase {
  SimulatedAdsSdk::Network network;
  int fewestFrames;  // the load's answer comes within these frames of 1/60 s
  int mostFrames;
  bool loads;
};
// GoogleTest finds this by argument lookup and prints it for a failing case in place of raw bytes.
void PrintTo(const NetworkCase& c, std::ostream* out) { *out << "network " << static_cast<int>(c.network); }

std::string NetworkName(SimulatedAdsSdk::Network network) {
  switch (network) {
    case SimulatedAdsSdk::Network::OK:
      return "Ok";
    case SimulatedAdsSdk::Network::SLOW:
      return "Slow";
    case SimulatedAdsSdk::Network::FAIL:
      return "Fail";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

class FrameClock : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(FrameClock, LoadsAnswerOnTheTickingThreadAfterTheirFramesOnly) {
  const NetworkCase c = GetParam();
  FrameClockRun run(c.network);
  bool answered = false;
  bool loaded = false;
  std::thread::id answeredOn;
  run.sdk.LoadRewarded(
      "unit", {}, [&](const std::shared_ptr<engine::RewardedAd>& ad, const std::optional<engine::AdError>&) {
        answered = true;
        loaded = ad != nullptr;
        answeredOn = std::this_thread::get_id();
      });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(answered) << "no frames, no answer";
  const int frames = run.FramesUntil([&] { return answered; });
  // An answer that never came gives -1 and fails here too.
  EXPECT_GE(frames, c.fewestFrames);
  EXPECT_LE(frames, c.mostFrames);
  EXPECT_EQ(loaded, c.loads);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

// At 60 frames a second, 18 to 30 frames are 0.3 to 0.5 s and 144 to 240 are 2.4 to 4 s. A failure
// takes as long as a success, so only the last field tells them apart.
INSTANTIATE_TEST_SUITE_P(Networks, FrameClock,
                         ::testing::Values(NetworkCase{SimulatedAdsSdk::Network::OK, 18, 30, true},
                                           NetworkCase{SimulatedAdsSdk::Network::SLOW, 144, 240, true},
                                           NetworkCase{SimulatedAdsSdk::Network::FAIL, 18, 30, false}),
                         [](const auto& test) { return NetworkName(test.param.network); });

TEST(SimulatedAdsSdk, OnTheFrameClockARewardedAdLastsItsFramesAndPaysAtItsEnd) {
  FrameClockRun run(SimulatedAdsSdk::Network::OK);
  std::shared_ptr<engine::RewardedAd> ad;
  run.sdk.LoadRewarded("unit", {}, [&](auto loaded, auto) { ad = loaded; });
  // Must stop the test on -1, as the ad is used right after.
  ASSERT_GE(run.FramesUntil([&] { return ad != nullptr; }), 0);
  bool earned = false;
  bool closed = false;
  ad->onAdFullScreenContentClosed = [&] { closed = true; };
  ad->Show([&](const engine::AdReward&) { earned = true; });
  EXPECT_TRUE(run.sdk.CoversScreen());
  const int frames = run.FramesUntil([&] { return earned; });
  // 15 s at 60 frames make 900, with two frames allowed for rounding in the summed 1/60 steps.
  EXPECT_NEAR(frames, 15 * 60, 2);
  // Zero is allowed: the close may come in the same tick as the reward.
  EXPECT_GE(run.FramesUntil([&] { return closed; }), 0);
  EXPECT_FALSE(run.sdk.CoversScreen());
}

TEST(SimulatedAdsSdk, OnTheFrameClockTheSameSeedAnswersOnTheSameFrames) {
  // Each call builds a fresh SDK, so nothing but the seed links two runs. The callbacks read frame
  // by reference and so store the tick in which they were called.
  const auto answers = [](unsigned seed) {
    FrameClockRun run(SimulatedAdsSdk::Network::OK, seed);
    std::vector<int> frames;
    int frame = 0;
    for (int i = 0; i < 4; ++i) {
      run.sdk.LoadInterstitial("unit", {}, [&](auto, auto) { frames.push_back(frame); });
    }
    for (; frame < 120; ++frame) run.sdk.Tick(1.0 / 60.0);
    return frames;
  };
  EXPECT_EQ(answers(7), answers(7));
  // Keeps the comparison above from passing on two empty lists.
  EXPECT_EQ(answers(7).size(), 4u);
}

}  // namespace
