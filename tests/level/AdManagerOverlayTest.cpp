// The desktop's simulated advertising network end to end: its answers come from its own thread, a
// shown ad covers the screen with the "Advertisement" card, and a rewarded ad closed early revives
// nobody.

#include <chrono>
#include <thread>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/SimulatedAdsSdk.h"

namespace {

class AdOverlay : public LevelFixture {
 protected:
  // The network is swapped in while the fixture is built, before a scene is loaded, so the ad
  // manager finds it from its first request.
  AdOverlay() {
    engine::SimulatedAdsSdk::Settings settings;
    settings.loadSeconds = 0.01;
    // Far longer than Eventually() waits, so an ad stays in its countdown until the test ends or
    // closes it.
    settings.interstitialSeconds = 30.0;
    settings.rewardedSeconds = 30.0;
    auto sdk = std::make_unique<engine::SimulatedAdsSdk>(settings);
    simulated = sdk.get();
    world.Platform().SetAds(std::move(sdk));
  }
  // Plays frames until the condition holds, for at most two seconds of real time.
  bool Eventually(const std::function<bool()>& condition) {
    // 400 rounds of 5 ms make the two seconds. The frame lets the main loop take in answers, and
    // the sleep gives the network's thread time to produce them.
    for (int i = 0; i < 400 && !condition(); ++i) {
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked once more because the last frame may have met the condition.
    return condition();
  }
  void StartLevel() {
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
    const content::LevelDef def = Level(3, {2});
    world.Load(4, [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
    world.Frames(1);
    // Both ads must be loaded before a test shows one, or the manager would only warn that none is
    // ready.
    ASSERT_TRUE(
        Eventually([] { return AdManager::Instance->_rewardedAd && AdManager::Instance->_interstitialAd; }));
  }
  engine::GameObject* Card() { return world.Engine().sceneManager.PersistentScene().Find("Card"); }
  std::string Text(const char* name) {
    engine::GameObject* o = world.Engine().sceneManager.PersistentScene().Find(name);
    return o ? o->GetComponent<engine::Text>()->text : "";
  }

  engine::SimulatedAdsSdk* simulated = nullptr;
};

// Follows the revive offer from the death through the consent button to the ad, then closes it
// with the reward still pending. The missing reward line and the Retry button in place of Revive
// show that closing alone earns nothing.
TEST_F(AdOverlay, ARewardedAdClosedEarlyCoversTheScreenUntilClosedAndRevivesNobody) {
  engine::LogCapture log(world.Engine().log);
  StartLevel();
  EXPECT_FALSE(Card()->ActiveSelf());
  UntilWave(0);
  KillStickman();
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRevive); }, 6.f));
  Tap(Level().btnRevive);
  Tap(FindButton("btnAdYes"));
  ASSERT_TRUE(Eventually([&] { return Card()->ActiveSelf(); }));
  EXPECT_EQ(Text("Title"), "Advertisement");
  EXPECT_EQ(Text("Countdown"), "Reward in 30 s");

  Tap(world.Engine().sceneManager.PersistentScene().Find("btnClose")->GetComponent<engine::Button>());
  // The close is reported back by the network, so it is awaited instead of expected on the next
  // frame.
  ASSERT_TRUE(Eventually([&] { return log.Contains(engine::LogLevel::INFO, "Rewarded Ad closed."); }));
  EXPECT_FALSE(Card()->ActiveSelf());
  EXPECT_FALSE(log.Contains(engine::LogLevel::INFO, "User earned reward: 10"));
  EXPECT_TRUE(Stickman().isDead);
  EXPECT_FALSE(Shown(Level().btnRevive));
  EXPECT_TRUE(Shown(Level().btnRetry));
}

// Looks only at the start of the countdown, when the full 30 seconds remain and the close button
// is still inactive.
TEST_F(AdOverlay, AnInterstitialCannotBeClosedBeforeItsCountdownEnds) {
  StartLevel();
  AdManager::Instance->ShowInterstitialAd();
  ASSERT_TRUE(Eventually([&] { return Card()->ActiveSelf(); }));
  EXPECT_EQ(Text("Countdown"), "30");
  EXPECT_FALSE(world.Engine().sceneManager.PersistentScene().Find("btnClose")->ActiveSelf());
}

}  // namespace
