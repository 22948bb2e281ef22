/*
 * Starts the registered game scenes on a TestWorld and checks what follows: the trailer and its
 * skipping, a returning player's way home, the loading bar and the level buttons. A test loads a
 * scene with Start, may set the record or send input, then runs frames and checks the build index
 * or what is shown. The record and the UI are reached through static Instance pointers, so a scene
 * is started before either is used.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TestWorld.h"
#include "content/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "level/UILevelsManager.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

namespace {

// The real scenes of the game, started from build index 0 as the application does.
class Startup : public testing::Test {
 protected:
  void SetUp() override { content::RegisterScenes(world.Engine().sceneManager); }
  void Start(int index = 0) {
    world.Engine().sceneManager.LoadSceneImmediately(index);
    world.Frames(1);
  }
  int SceneIndex() { return world.Scene().BuildIndex(); }
  // Runs frames until the scene changes (or a limit), returning the game seconds it took.
  double UntilSceneChanges(double limitSeconds = 20.0) {
    // The index is taken on entry, so a switch that has already happened goes unseen. The limit
    // counts game time, which has to be running for it to end the wait.
    const int from = SceneIndex();
    const double start = world.Engine().time.time;
    while (SceneIndex() == from && world.Engine().time.time - start < limitSeconds) world.Frames(1);
    return world.Engine().time.time - start;
  }
  void SaveRecord(bool tutorialShowed, int mapLevel) {
    // Writes through GameInfoManager::Instance, so call it after Start; a scene started later goes
    // by the saved values.
    GameInfoManager::Instance->isTutorialShowed = tutorialShowed;
    GameInfoManager::Instance->mapLevel = mapLevel;
    GameInfoManager::Instance->SaveGame();
  }
  TestWorld world;
};

TEST_F(Startup, FreshInstallShowsTheTrailerForSixSecondsThenLoadsLevelOne) {
  engine::LogCapture log(world.Engine().log);
  Start();
  EXPECT_TRUE(log.Contains(engine::LogLevel::INFO, "[IntroSceneController] - Awake - vSync=0, targetFPS=60"));
  EXPECT_TRUE(UILevelsManager::Instance->imgTrailerBG->gameObject->ActiveSelf());
  const double seconds = UntilSceneChanges();
  EXPECT_EQ(SceneIndex(), 2);
  EXPECT_GE(seconds, 6.0);
  EXPECT_LT(seconds, 6.5);
}

struct SkipCase {
  const char* name;
  bool click;  // else a key
};
// GoogleTest finds this through argument-dependent lookup and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

class StartupSkip : public Startup, public testing::WithParamInterface<SkipCase> {};

// The title card gives way to a click or a key, and its own end later loads nothing more.
TEST_P(StartupSkip, AClickOrAKeySkipsTheTrailer) {
  Start();
  world.Seconds(1.f);
  engine::Input& input = world.Engine().input;
  if (GetParam().click) {
    input.TouchDown(engine::Input::MOUSE_FINGER, {600.f, 300.f});
  } else {
    input.KeyDown(engine::Key::RETURN);
  }
  world.Frames(1);
  input.TouchUp(engine::Input::MOUSE_FINGER, {600.f, 300.f});
  input.KeyUp(engine::Key::RETURN);
  // The wait begins after the frame of the press, so the switch has to come in a later frame. Had
  // it come in that one, the loop would run to its 20-second limit and fail here.
  EXPECT_LT(UntilSceneChanges(), 0.5);
  EXPECT_EQ(SceneIndex(), 2);
  // A second load of level 1 would replace the scene and the marker with it. Seven more seconds
  // reach past the end of the six-second trailer.
  world.Scene().CreateObject("Marker");
  world.Seconds(7.f);
  EXPECT_NE(world.Scene().Find("Marker"), nullptr) << "level 1 was loaded once";
}

INSTANTIATE_TEST_SUITE_P(Inputs, StartupSkip,
                         testing::Values(SkipCase{"Click", true}, SkipCase{"Key", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Startup, ReturningPlayerGoesHomeAtOnce) {
  Start(1);
  SaveRecord(true, 3);
  Start(0);
  EXPECT_FALSE(UILevelsManager::Instance->imgTrailerBG->gameObject->ActiveSelf());
  EXPECT_TRUE(UILevelsManager::Instance->imgLoadBG->gameObject->ActiveSelf());
  EXPECT_LT(UntilSceneChanges(), 0.2);
  EXPECT_EQ(SceneIndex(), 1);
}

TEST_F(Startup, ProgressBarIsFullAtNinetyPercent) {
  Start(1);
  engine::Image* bar = UILevelsManager::Instance->imgLoadBar;
  UILevelsManager::Instance->LoadScene(2);
  float last = 0.f;
  while (SceneIndex() == 1) {
    // Read before each frame, so after the loop it holds the fill shown just ahead of the frame
    // that switched scenes.
    last = bar->FillAmount();
    world.Frames(1);
  }
  EXPECT_FLOAT_EQ(last, 1.f) << "the engine reported 0.9 on the frame before the switch";
}

// Build indices are map levels plus one, with home as level 0 at index 1. So {7, 8, "next", 0, 9}
// starts index 8, saves level 8 as open and expects index 9.
struct ButtonCase {
  int level;     // the scene's map level
  int mapLevel;  // the record's open map level
  const char* button;
  int argument;  // for the level button
  int expected;  // build index loaded, or -1 for none
};
void PrintTo(const ButtonCase& c, std::ostream* out) {
  *out << c.button << " on map level " << c.level << ", record at " << c.mapLevel;
}

class LevelButtons : public Startup, public testing::WithParamInterface<ButtonCase> {};

TEST_P(LevelButtons, LoadTheRightSceneOrNothing) {
  const ButtonCase c = GetParam();
  Start(c.level + 1);
  SaveRecord(true, c.mapLevel);
  std::string button = c.button;
  if (button == "retry") UILevelsManager::Instance->OnButtonRetryPressed();
  if (button == "next") UILevelsManager::Instance->OnButtonNextLevelPressed();
  if (button == "level") UILevelsManager::Instance->OnButtonLevelPressed(c.argument);
  const int before = SceneIndex();
  world.Frames(10);
  if (c.expected < 0) {
    EXPECT_EQ(SceneIndex(), before);
  } else {
    EXPECT_EQ(SceneIndex(), c.expected);
    if (c.expected == before) {
      EXPECT_EQ(LevelManager::Instance->level, c.level) << "reloaded";
    }
  }
}

// The two -1 cases are "next" on level 24 and a tap on level 3 while the record stands at 2.
// Argument 0 leads home, index 1.
INSTANTIATE_TEST_SUITE_P(Startup, LevelButtons,
                         testing::Values(ButtonCase{7, 7, "retry", 0, 8}, ButtonCase{7, 8, "next", 0, 9},
                                         ButtonCase{24, 24, "next", 0, -1}, ButtonCase{0, 3, "level", 3, 4},
                                         ButtonCase{0, 2, "level", 3, -1}, ButtonCase{5, 5, "level", 0, 1}));

TEST_F(Startup, HomeButtonRestoresTimeScale) {
  Start(6);
  world.Engine().SetTimeScale(0.f);
  UILevelsManager::Instance->OnButtonLevelPressed(0);
  // Checked before a frame runs: the press itself restores the scale, and the wait below needs
  // game time to pass.
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  UntilSceneChanges();
  EXPECT_EQ(SceneIndex(), 1);
}

}  // namespace
