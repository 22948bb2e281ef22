// The game stands still while something else has the screen: under a full-screen ad (the revive's,
// the win's interstitial) nothing moves and what the ad pays comes as the game resumes; a level that
// loses the focus pauses itself; a minimised window passes no game time.

#include <memory>

#include "LevelFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "level/PrizeManager.h"

namespace {

class StandingStill : public LevelFixture {
 protected:
  // The desktop's simulated network on the frame clock, as headless runs have it; the viewer closes
  // the ads with the close control.
  StandingStill() {
    engine::SimulatedAdsSdk::Settings settings;
    settings.frameClock = true;
    auto sdk = std::make_unique<engine::SimulatedAdsSdk>(settings);
    network = sdk.get();
    world.Platform().SetAds(std::move(sdk));
    ads = nullptr;  // the scripted network is gone
  }
  // Saves the record, builds the level and gives the network a second to load its ads.
  void StartOnFrames(const content::LevelDef& def) {
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
    world.Load(def.level + 1, [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
    ear.Attach(*SoundManager::Instance);
    world.Seconds(1.f);
  }
  engine::Button* CloseControl() {
    engine::GameObject* close = world.Engine().sceneManager.PersistentScene().Find("btnClose");
    return close ? close->GetComponent<engine::Button>() : nullptr;
  }
  // Frames, whatever the game time does.
  void Frames(int n) { world.Frames(n); }
  bool Covered() { return network->CoversScreen(); }

  engine::SimulatedAdsSdk* network = nullptr;
};

TEST_F(StandingStill, UnderTheRevivesAdNothingMovesAndTheReviveComesAsTheGameResumes) {
  StartOnFrames(Level(3, {3}));
  UntilWave(0);
  KillStickman();
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRevive); }, 6.f));
  Tap(Level().btnRevive);
  Tap(FindButton("btnAdYes"));
  ASSERT_TRUE(Covered());

  const double coveredAt = world.Engine().time.time;
  const engine::Vector3 walker = Wave(0)->transform->GetChild(0)->transform->Position();
  Frames(20 * 60);  // past the 15 seconds after which the ad has paid
  EXPECT_EQ(world.Engine().time.time, coveredAt) << "the game ran on behind the ad";
  EXPECT_EQ(Wave(0)->transform->GetChild(0)->transform->Position().x, walker.x);
  EXPECT_TRUE(Stickman().isDead) << "revived behind the ad";
  ASSERT_TRUE(Shown(CloseControl()));

  Tap(CloseControl());
  Frames(2);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(Stickman().isDead);
  EXPECT_FALSE(Shown(Level().LoseBackground));
  EXPECT_GT(world.Engine().time.time, coveredAt);
  world.Seconds(2.f);
  EXPECT_FALSE(Stickman().isDead) << "the zombies killed him again as he stood up";
}

TEST_F(StandingStill, ThePrizeWheelWaitsUnderTheInterstitialAndSpinsAfterIt) {
  record.mapLevel = 3;
  StartOnFrames(Level(3, {1}));
  Win();
  ASSERT_TRUE(RunUntil([&] { return Covered(); }, 7.f)) << "the interstitial after the win";
  Frames(4 * 60);  // the wheel would have opened 0.75 s after the interstitial
  EXPECT_FALSE(Shown(Level().panelPrize));
  ASSERT_TRUE(RunUntil([&] { return Shown(CloseControl()); }, 10.f));
  Tap(CloseControl());
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().panelPrize); }, 2.f));
  EXPECT_TRUE(PrizeManager::Instance->isRotating);
}

TEST_F(StandingStill, ALevelThatLosesTheFocusPausesItself) {
  StartOnFrames(Level(3, {1}));
  UntilWave(0);
  world.Engine().SetApplicationFocus(false);
  Frames(1);
  EXPECT_TRUE(Shown(Level().pauseBackground));
  EXPECT_EQ(world.Engine().time.timeScale, 0.f);
  world.Engine().SetApplicationFocus(true);
  Frames(1);
  EXPECT_TRUE(Shown(Level().pauseBackground)) << "the player resumes";
  Tap(FindButton("btnResume"));
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
}

TEST_F(StandingStill, AMinimisedGamePassesNoGameTime) {
  StartOnFrames(Level(3, {1}));
  UntilWave(0);
  const float health = Stickman().health;
  world.Engine().SetMinimised(true);
  const double minimisedAt = world.Engine().time.time;
  Frames(40 * 60);
  EXPECT_EQ(world.Engine().time.time, minimisedAt);
  EXPECT_EQ(Stickman().health, health);
  world.Engine().SetMinimised(false);
  Frames(1);
  EXPECT_GT(world.Engine().time.time, minimisedAt);
}

}  // namespace
