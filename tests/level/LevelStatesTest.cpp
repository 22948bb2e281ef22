// The level's states as the keyboard meets them: keys do nothing a finger could not do (the pause
// panel lies over the controls), the E key's free revive ends the loss as the ad's revive does, a
// win that comes with a revive is a won level, and a level past the first never waits for the first
// level's tutorial.

#include "LevelFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace {

class LevelStates : public LevelFixture {
 protected:
  void Key(engine::Key key) {
    world.Engine().input.KeyDown(key);
    world.Frames(1);
    world.Engine().input.KeyUp(key);
    world.Frames(1);
  }
  bool MusicMuted() { return SoundManager::Instance->musicSource->Mute(); }
  bool MineOut() { return world.Scene().Find("Mine")->ActiveSelf(); }
  // The lost panel and everything on it are off the screen, and the music plays.
  void ExpectTheLossEnded() {
    EXPECT_FALSE(Level().isLose);
    EXPECT_FALSE(Stickman().isDead);
    EXPECT_FALSE(Shown(Level().LoseBackground));
    EXPECT_FALSE(Shown(Level().btnRetry));
    EXPECT_FALSE(Shown(Level().btnLoseHome));
    EXPECT_FALSE(Shown(Level().btnRevive));
    EXPECT_FALSE(MusicMuted());
  }
};

TEST_F(LevelStates, TheAbilityKeysAndTheJumpKeyDoNothingWhileThePausePanelIsOpen) {
  record.abilityUnlocked["Mine"] = true;
  Start(Level(3, {1}));
  UntilWave(0);
  Stickman().magic = Stickman().startMagic;
  Tap(FindButton("btnPause"));
  ASSERT_TRUE(Shown(Level().pauseBackground));
  Key(engine::Key::NUM1);
  Key(engine::Key::W);
  EXPECT_FALSE(MineOut());
  EXPECT_FLOAT_EQ(Stickman().magic, Stickman().startMagic);
  EXPECT_FALSE(Stickman().isButtonDoubleClicked) << "a jump was queued behind the panel";

  Tap(FindButton("btnResume"));
  world.Frames(10);
  EXPECT_FALSE(Stickman().isJumping);
  Key(engine::Key::NUM1);
  EXPECT_TRUE(MineOut()) << "with the panel gone the key drops a mine";
}

// Whether the E key comes before or after the lost panel opened.
class ERevive : public LevelStates, public testing::WithParamInterface<float> {};

TEST_P(ERevive, TheEKeyEndsTheLossAsTheAdsReviveDoes) {
  Start(Level(3, {2}));
  UntilWave(0);
  KillStickman();
  world.Seconds(GetParam());
  Key(engine::Key::E);
  ExpectTheLossEnded();
  world.Seconds(6.f);  // past the lost panel and its buttons that the death had scheduled
  ExpectTheLossEnded();
}

INSTANTIATE_TEST_SUITE_P(Moments, ERevive, testing::Values(1.f, 4.f, 7.f),
                         [](const testing::TestParamInfo<float>& param) {
                           return "After" + std::to_string(static_cast<int>(param.param)) + "Seconds";
                         });

TEST_F(LevelStates, TheEKeyAfterTheLastWaveFellWhileDeadBringsTheWin) {
  record.mapLevel = 3;
  Start(Level(3, {1}));
  UntilWave(0);
  KillStickman();
  KillWave(0);
  world.Seconds(4.f);
  Key(engine::Key::E);
  EXPECT_TRUE(Shown(Level().WinBackground));
  EXPECT_TRUE(Level().isWon);
  EXPECT_EQ(Info().mapLevel, 4);
  world.Seconds(6.f);
  EXPECT_FALSE(Shown(Level().LoseBackground));
}

TEST_F(LevelStates, AWinThatCameWithTheReviveIsAWonLevelThatEscDoesNotPause) {
  Start(Level(3, {1}));
  UntilWave(0);
  KillStickman();
  KillWave(0);
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().btnRevive); }, 6.f));
  Tap(Level().btnRevive);
  Tap(FindButton("btnAdYes"));
  world.Frames(1);
  ads->WatchRewardedToEnd();
  world.Frames(1);
  ASSERT_TRUE(Shown(Level().WinBackground));
  EXPECT_TRUE(Level().isWon);
  Key(engine::Key::ESCAPE);
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  EXPECT_FALSE(Shown(Level().pauseBackground));
  EXPECT_TRUE(RunUntil([&] { return Shown(Level().btnNextLevel); }, 8.f)) << "the win panel's timeline runs";
}

TEST_F(LevelStates, ALevelPastTheFirstStartsOnARecordThatNeverSawTheTutorial) {
  record.isTutorialShowed = false;
  record.mapLevel = 5;
  Start(Level(5, {1}));
  UntilWave(0);
  EXPECT_FALSE(Info().isTutorialShowed) << "the tutorial is still the first level's to show";
}

}  // namespace
