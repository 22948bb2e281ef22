#pragma once
// A real level scene as the game registers it (with its settings manager), over a record past the
// tutorial, on a 1920×1080 screen, played through the interface system with the mouse, the keys and
// a game controller as the desktop backend feeds them.

#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "content/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelManager.h"
#include "player/StickmanController.h"
#include "services/OptionsPanelController.h"
#include "services/SettingsManager.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

class DesktopLevelFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 SCREEN{1920.f, 1080.f};
  static constexpr int LEVEL_SCENE = 3;  // map level 2

  DesktopLevelFixture() {
    world.Engine().input.SetScreenSize(SCREEN);
    world.Engine().AddSystem(&ui);
    content::RegisterScenes(world.Engine().sceneManager);
  }
  ~DesktopLevelFixture() override { world.Engine().RemoveSystem(&ui); }

  // Saves a record past the tutorial, loads the level and lets the stickman land.
  void StartLevel() {
    GameInfo record = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());
    record.isTutorialShowed = true;
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
    world.Engine().sceneManager.LoadSceneImmediately(LEVEL_SCENE);
    world.Seconds(0.5f);
    ASSERT_NE(StickmanController::Instance, nullptr);
  }

  engine::Input& Input() { return world.Engine().input; }
  engine::GameObject* Find(const std::string& name) { return world.Scene().Find(name); }
  static bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
  bool Paused() { return Shown(LevelManager::Instance->pauseBackground->gameObject); }
  OptionsPanelController& Options() { return *OptionsPanelController::Instance; }
  const GameSettings& Settings() { return SettingsManager::Instance->Settings(); }

  engine::Vector2 Middle(const std::string& name) {
    engine::GameObject* o = Find(name);
    EXPECT_TRUE(Shown(o)) << name << " is not on screen";
    if (!o) return {};
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  // A click of the mouse's left button on the middle of the named control.
  void Click(const std::string& name) {
    const engine::Vector2 at = Middle(name);
    Input().TouchDown(engine::Input::MOUSE_FINGER, at);
    world.Frames(1);
    Input().TouchUp(engine::Input::MOUSE_FINGER, at);
    world.Frames(1);
  }
  // One key pressed and let go, a frame each.
  void Key(engine::Key key) {
    Input().KeyDown(key);
    world.Frames(1);
    Input().KeyUp(key);
    world.Frames(1);
  }
  std::string KeyLabel(KeyAction action) {
    return Options().textKeys[static_cast<std::size_t>(action)]->text;
  }
  float StickmanX() { return StickmanController::Instance->transform->Position().x; }

  TestWorld world;
  engine::UiSystem ui;
};
