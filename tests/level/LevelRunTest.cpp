// A level's run: the loss with its lost panel and single revive through a rewarded ad, a win that
// waits for a revive, and the pause button.

#include <cmath>

#include "LevelFixture.h"
#include "collectables/StickgirlController.h"
#include "engine/core/Engine.h"

namespace {

// Each test here plays a whole level on simulated time: Start builds it, frames move it on, blows
// and taps act on it, and the ad SDK answers only when the test tells it to. The helpers chain in
// one order. Start comes first, then a death that waits for the lost panel's buttons, then the
// accepted offer, which leaves a rewarded ad open. The test then settles that ad itself, by
// watching it to the end or closing it early, and runs a frame before looking at the result.
class LevelRun : public LevelFixture {
 protected:
  // Dies in wave 0 of a two-wave level and waits for the lost panel's buttons.
  void DieAndWaitForTheButtons() {
    UntilWave(0);
    KillStickman();
    // The buttons come 5.5 seconds after the death, so a limit of 6 leaves half a second to spare.
    ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRetry); }, 6.f));
  }
  void AcceptTheReviveOffer() {
    Tap(Level().btnRevive);
    ASSERT_TRUE(Shown(Level().AdBackground));
    Tap(FindButton("btnAdYes"));
    world.Frames(1);
    ASSERT_TRUE(ads->rewarded && ads->rewarded->shown) << "the rewarded ad is on screen";
  }
};

TEST_F(LevelRun, DeathSavesAtOnceAndShowsTheLostPanelAfterThreeSecondsAndItsButtonsTwoAndAHalfLater) {
  // Starting from zero coins, the 77 read back below can only come from a save made during this
  // run.
  record.totalCoins = 0;
  Start(Level(3, {2}));
  UntilWave(0);
  // Takes the first wave's announcements out of the ear, so the exact comparison below finds only
  // what the death adds.
  ear.Heard();
  Info().totalCoins = 77;  // coins picked up in this run
  KillStickman();
  // No frame runs between the blow and this read, so the save has to happen within the death
  // itself.
  EXPECT_EQ(SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame()->totalCoins, 77);
  const double died = world.Engine().time.time;
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().LoseBackground); }, 5.f));
  EXPECT_NEAR(world.Engine().time.time - died, 3.0, 0.05);
  EXPECT_EQ(ear.Heard(), (Heard{"defeated"}));
  EXPECT_TRUE(SoundManager::Instance->musicSource->Mute());
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRetry); }, 5.f));
  EXPECT_NEAR(world.Engine().time.time - died, 5.5, 0.05);
  EXPECT_TRUE(Shown(Level().btnLoseHome));
  EXPECT_TRUE(Shown(Level().btnRevive));
}

TEST_F(LevelRun, OfflineThereIsNoReviveToOffer) {
  // The fixture's constructor puts the platform online; this overrides it before the level is
  // built.
  world.Platform().SetReachabilityOverride(0);
  Start(Level(3, {2}));
  DieAndWaitForTheButtons();
  EXPECT_TRUE(Shown(Level().btnLoseHome));
  EXPECT_FALSE(Shown(Level().btnRevive));
}

TEST_F(LevelRun, AWatchedAdRevivesOnceAndTheNextDeathOffersOnlyRetryAndHome) {
  Start(Level(3, {2, 2}));
  DieAndWaitForTheButtons();
  AcceptTheReviveOffer();
  ads->WatchRewardedToEnd();
  world.Frames(1);
  EXPECT_FALSE(Stickman().isDead);
  // 60 percent of his full health, and perhaps this frame's regeneration.
  EXPECT_GE(Stickman().health, std::nearbyint(Stickman().startHealth * 0.6f));
  // The share is rounded to a whole number: a full health of 101 would give 60.6, so 61 is the
  // floor and 61 plus one regeneration step the ceiling.
  EXPECT_LE(Stickman().health, std::nearbyint(Stickman().startHealth * 0.6f) + Stickman().healthRegenAmount);
  EXPECT_FALSE(Shown(Level().LoseBackground));
  EXPECT_FALSE(Shown(Level().AdBackground));
  EXPECT_FALSE(Shown(Level().btnRetry));
  EXPECT_FALSE(SoundManager::Instance->musicSource->Mute());
  EXPECT_FALSE(StickgirlController::Instance->tears->ActiveSelf()) << "her tears dry";
  EXPECT_TRUE(WaveOn(0)) << "the wave goes on where it stopped";

  world.Seconds(7.f);  // past the revive's protection
  KillStickman();
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRetry); }, 6.f));
  EXPECT_TRUE(Shown(Level().btnLoseHome));
  EXPECT_FALSE(Shown(Level().btnRevive));
}

// The revive question is a modal card over the lost panel: every piece of that panel (its card and
// buttons) lies under the question's opaque card, so none shows beside it, and a finger anywhere on them
// reaches the question's card, not the button under it.
TEST_F(LevelRun, TheReviveQuestionCoversTheLostPanelWhole) {
  Start(Level(3, {2}));
  DieAndWaitForTheButtons();
  Tap(Level().btnRevive);
  ASSERT_TRUE(Shown(Level().AdBackground));
  const engine::Transform* card = Level().AdBackground->transform->Find("Card");
  ASSERT_NE(card, nullptr);
  const engine::Rect top = card->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Transform* lost = Level().LoseBackground->transform;
  int pieces = 0;
  for (int i = 0; i < lost->ChildCount(); ++i) {
    engine::GameObject* piece = lost->GetChild(i)->gameObject;
    // Hidden children take no finger and cover nothing, so only the visible ones are measured and
    // counted.
    if (!piece->ActiveInHierarchy()) continue;
    ++pieces;
    const engine::Rect r = piece->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(r.x, top.x) << piece->name;
    EXPECT_GE(r.y, top.y) << piece->name;
    EXPECT_LE(r.x + r.width, top.x + top.width) << piece->name;
    EXPECT_LE(r.y + r.height, top.y + top.height) << piece->name;
    // Two opposite corners, each two pixels inside the edge: a piece at x 100 and 50 wide is
    // probed at x 102 and 148.
    for (const engine::Vector2 corner : {engine::Vector2{r.x + 2.f, r.y + 2.f},
                                         engine::Vector2{r.x + r.width - 2.f, r.y + r.height - 2.f}}) {
      engine::GameObject* target = nullptr;
      ASSERT_TRUE(world.Engine().FindPointerTarget(corner, target));
      EXPECT_NE(target, piece) << piece->name << " takes a finger through the question";
    }
  }
  EXPECT_GE(pieces, 5);  // the card, the title and the three buttons
}

TEST_F(LevelRun, DecliningKeepsTheOfferButClosingTheAdEarlyWithdrawsIt) {
  Start(Level(3, {2}));
  DieAndWaitForTheButtons();
  Tap(Level().btnRevive);
  Tap(FindButton("btnAdNo"));
  EXPECT_FALSE(Shown(Level().AdBackground));
  EXPECT_TRUE(Shown(Level().btnRevive));

  // The offer must still work after a refusal, so the same button is tapped again before the ad is
  // cut short.
  AcceptTheReviveOffer();
  ads->CloseRewarded();
  world.Frames(1);
  EXPECT_TRUE(Stickman().isDead);
  EXPECT_FALSE(Shown(Level().btnRevive));
  EXPECT_FALSE(Shown(Level().AdBackground));
  EXPECT_TRUE(Shown(Level().btnRetry));
  EXPECT_TRUE(Shown(Level().btnLoseHome));
}

TEST_F(LevelRun, TheLastWaveFallingWhileDeadWaitsForTheReviveAndTheWinComesRightAfterIt) {
  // With the map at level 3, winning level 3 has to move it to 4, which the last check reads.
  record.mapLevel = 3;
  Start(Level(3, {1}));
  UntilWave(0);
  KillStickman();
  // The blow to the walkers lands after his death, so the waves count as defeated while the win is
  // held back.
  KillWave(0);
  EXPECT_TRUE(Waves().areAllWavesDefeated);
  EXPECT_FALSE(Level().isWon);
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRevive); }, 6.f));
  // About 9.5 seconds have now passed since the wave fell, longer than the 7 that other tests
  // allow a win panel.
  world.Seconds(4.f);
  EXPECT_FALSE(Shown(Level().WinBackground)) << "no win while he lies dead";

  AcceptTheReviveOffer();
  ads->WatchRewardedToEnd();
  // A single frame is enough here: the held win skips the usual wait before its panel.
  world.Frames(1);
  EXPECT_TRUE(Shown(Level().WinBackground));
  EXPECT_FALSE(Shown(Level().LoseBackground));
  EXPECT_EQ(Info().mapLevel, 4);
}

// The parameter says whether the stickman dies and is revived by an ad before he wins.
class Interstitial : public LevelRun, public testing::WithParamInterface<bool> {};

TEST_P(Interstitial, ComesSixSecondsAfterTheWinPanelUnlessTheLevelWasRevived) {
  const bool revived = GetParam();
  Start(Level(3, {1}));
  UntilWave(0);
  if (revived) {
    KillStickman();
    ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRevive); }, 6.f));
    AcceptTheReviveOffer();
    ads->WatchRewardedToEnd();
    world.Frames(1);
  }
  KillWave(0);
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().WinBackground); }, 7.f));
  // The two waits bracket the six seconds: nothing at 5.9, and at 6.1 the ad is up only if there
  // was no revive.
  world.Seconds(5.9f);
  ASSERT_NE(ads->interstitial, nullptr);
  EXPECT_FALSE(ads->interstitial->shown);
  world.Seconds(0.2f);
  EXPECT_EQ(ads->interstitial->shown, !revived);
}

// Names the two runs by their parameter, so a failure reads as Revived or NotRevived instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Wins, Interstitial, testing::Bool(), [](const testing::TestParamInfo<bool>& param) {
  return param.param ? "Revived" : "NotRevived";
});

TEST_F(LevelRun, PauseStopsTimeUntilResumedButDoesNothingOnceTheLevelIsWon) {
  Start(Level(3, {1}));
  UntilWave(0);
  engine::Button* pause = FindButton("btnPause");
  Tap(pause);
  EXPECT_EQ(world.Engine().time.timeScale, 0.f);
  EXPECT_TRUE(Shown(Level().pauseBackground));
  const double paused = world.Engine().time.time;
  world.Frames(30);
  // Frames still run but each adds zero scaled time, so the clock can be compared exactly.
  EXPECT_EQ(world.Engine().time.time, paused);
  Tap(FindButton("btnResume"));
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  EXPECT_FALSE(Shown(Level().pauseBackground));

  KillWave(0);
  EXPECT_TRUE(Level().isWon);
  // This tap falls between the win and its panel, while the pause button is still on screen, as
  // Tap itself requires.
  Tap(pause);
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  EXPECT_FALSE(Shown(Level().pauseBackground));
  EXPECT_TRUE(RunUntil([&] { return Shown(Level().WinBackground); }, 7.f));
}

}  // namespace
