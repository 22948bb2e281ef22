/*
 * Works the options panel through key and mouse input in a running level and checks that a change
 * arrives where it belongs: the panel's labels, the live settings, the display, the settings file
 * or the record's volumes. Tests start the level first and reach the options by way of the pause
 * panel. What Esc does depends on the state: it pauses, resumes, closes the options or ends the
 * wait for a key, so the order of the inputs matters.
 */
#include <fstream>
#include <sstream>

#include "DesktopLevelFixture.h"
#include "backend/headless/HeadlessRunner.h"
#include "services/KeyAction.h"
#include "services/SettingsFile.h"

namespace {

class OptionsPanelTest : public DesktopLevelFixture {
 protected:
  // Reads the raw file, so a test sees what was written and not what loading makes of it. A file
  // that cannot be opened gives an empty string.
  std::string SettingsText() {
    std::ifstream in(world.DataDir() / SettingsFile::FILE_NAME);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Expects a started level that is not paused, since Esc in a paused level would resume it and
  // leave no options button to click.
  void OpenOptions() {
    Key(engine::Key::ESCAPE);
    ASSERT_TRUE(Paused());
    Click("btnOptions");
    ASSERT_TRUE(Options().IsOpen());
  }
};

TEST_F(OptionsPanelTest, AReboundKeyMovesTheStickmanSavesAndStaysForTheNextScene) {
  StartLevel();
  OpenOptions();
  EXPECT_EQ(KeyLabel(KeyAction::MOVE_RIGHT), "D");
  Click("btnKey_moveRight");
  EXPECT_EQ(KeyLabel(KeyAction::MOVE_RIGHT), OptionsPanelController::WAITING_FOR_KEY);
  Key(engine::Key::L);
  EXPECT_EQ(KeyLabel(KeyAction::MOVE_RIGHT), "L");
  EXPECT_NE(SettingsText().find("\"moveRight\": \"L\""), std::string::npos) << SettingsText();
  // Esc closes the options and leaves the game paused; the next Esc resumes it.
  Key(engine::Key::ESCAPE);
  EXPECT_FALSE(Options().IsOpen());
  EXPECT_TRUE(Paused());
  Key(engine::Key::ESCAPE);
  ASSERT_FALSE(Paused());

  float start = StickmanX();
  Input().KeyDown(engine::Key::D);
  world.Seconds(0.5f);
  Input().KeyUp(engine::Key::D);
  world.Frames(1);
  EXPECT_NEAR(StickmanX(), start, 0.01f) << "D moves no more";
  // The start position still serves here, because D has just been shown to leave the stickman in
  // place.
  Input().KeyDown(engine::Key::L);
  world.Seconds(0.5f);
  Input().KeyUp(engine::Key::L);
  world.Frames(1);
  EXPECT_GT(StickmanX(), start + 0.5f);

  // The arrow still moves, as D did.
  start = StickmanX();
  Input().KeyDown(engine::Key::RIGHT);
  world.Seconds(0.5f);
  Input().KeyUp(engine::Key::RIGHT);
  world.Frames(1);
  EXPECT_GT(StickmanX(), start + 0.5f);

  // Loads the level anew to show that the binding outlives the scene it was made in.
  world.Engine().sceneManager.LoadSceneImmediately(LEVEL_SCENE);
  world.Frames(2);
  EXPECT_EQ(Settings().keys.KeyOf(KeyAction::MOVE_RIGHT), engine::Key::L);
}

// On each key row the fixed keys ("Up, Space") stand beside the key's button, not over it.
TEST_F(OptionsPanelTest, TheFixedKeysOfARowClearItsKeyButton) {
  StartLevel();
  OpenOptions();
  // Object names are built from the action's id, so an action added to KEY_ACTIONS needs both a
  // button and a fixed-keys object named this way.
  for (const KeyActionDef& def : KEY_ACTIONS) {
    const std::string id(def.id);
    const auto rectOf = [&](const std::string& name) {
      return world.Scene().Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    const engine::Rect key = rectOf("btnKey_" + id);
    const engine::Rect fixed = rectOf(id + "Fixed");
    EXPECT_GE(fixed.x, key.x + key.width) << id;
  }
}

TEST_F(OptionsPanelTest, EscWhileWaitingForAKeyKeepsTheOldKeyAndResetBringsBackTheDefaults) {
  StartLevel();
  OpenOptions();
  Click("btnKey_reload");
  // While a row waits for a key, Esc ends only the waiting; the panel stays open and the row shows
  // its old key again.
  Key(engine::Key::ESCAPE);
  EXPECT_EQ(KeyLabel(KeyAction::RELOAD), "R");
  EXPECT_TRUE(Options().IsOpen());
  Click("btnKey_jump");
  Key(engine::Key::Q);  // the gun switch's key: the two swap
  EXPECT_EQ(KeyLabel(KeyAction::JUMP), "Q");
  // Jump had W and took Q, so the gun switch gets W: no action is left without a key and no key
  // serves both.
  EXPECT_EQ(KeyLabel(KeyAction::SWITCH_GUN), "W");
  Click("btnResetKeys");
  EXPECT_EQ(Settings().keys, KeyBindings{});
  EXPECT_EQ(KeyLabel(KeyAction::JUMP), "W");
}

TEST_F(OptionsPanelTest, TheWindowButtonsChangeTheDisplayAndTheFile) {
  StartLevel();
  OpenOptions();
  engine::DisplaySettings& display = world.Engine().display;
  EXPECT_FALSE(display.fullscreen);
  Click("btnFullscreen");
  EXPECT_TRUE(display.fullscreen);
  Click("btnWindowSize");
  EXPECT_EQ(display.windowWidth, 1600);
  EXPECT_EQ(display.windowHeight, 900);
  Click("btnVsync");
  EXPECT_EQ(display.vSyncCount, 0);
  Click("btnMouseAim");
  EXPECT_FALSE(Settings().mouseAim);
  // A new SettingsFile reads from disk, so the clicks must have been saved already, with the panel
  // still open.
  const GameSettings saved = SettingsFile(world.DataDir(), world.Engine().log).Load();
  EXPECT_EQ(saved, Settings());
  EXPECT_EQ(Find("btnWindowSize")->GetComponent<engine::Button>()->Label()->text, "1600 x 900");
}

// The panel's backdrop takes every press: the pause panel's buttons under it do nothing.
TEST_F(OptionsPanelTest, NothingUnderThePanelTakesAPress) {
  StartLevel();
  Key(engine::Key::ESCAPE);
  // The place is read while the button is still uncovered and pressed later as a bare point, so
  // the press lands there whatever lies on top.
  const engine::Vector2 resume = Middle("btnResume");
  Click("btnOptions");
  ASSERT_TRUE(Options().IsOpen());
  Input().TouchDown(engine::Input::MOUSE_FINGER, resume);
  world.Frames(1);
  Input().TouchUp(engine::Input::MOUSE_FINGER, resume);
  world.Frames(1);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(world.Engine().time.timeScale, 0.f);
}

TEST_F(OptionsPanelTest, QuitEndsTheRun) {
  StartLevel();
  Key(engine::Key::ESCAPE);
  Click("btnQuit");
  EXPECT_TRUE(world.Engine().display.quitRequested);
  // Quit is already requested when the run begins, so the result must be 1 although 100 was
  // allowed.
  EXPECT_EQ(engine::HeadlessRunner(world.Engine()).Run(100), 1);
}

TEST_F(OptionsPanelTest, TheMusicAndEffectsSlidersSetTheRecordsVolumes) {
  StartLevel();
  OpenOptions();
  engine::GameObject* slider = Find("OptionsSliderSFX");
  const engine::Rect r = slider->GetComponent<engine::RectTransform>()->ScreenRect();
  // A press a quarter of the way along: on a slider 200 wide starting at x = 100 that is x = 150,
  // for a volume near 0.25. The volume is read from the game info, not from the settings.
  const engine::Vector2 quarter{r.x + r.width * 0.25f, r.y + r.height * 0.5f};
  Input().TouchDown(engine::Input::MOUSE_FINGER, quarter);
  world.Frames(1);
  Input().TouchUp(engine::Input::MOUSE_FINGER, quarter);
  world.Frames(1);
  EXPECT_NEAR(GameInfoManager::Instance->sfxVolume, 0.25f, 0.03f);
}

}  // namespace
