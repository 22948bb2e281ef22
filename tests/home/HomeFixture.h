#pragma once
// The real home scene built headless over a saved record the test sets, at a local time the test
// sets, with an advertising SDK the test answers, an ear on the buttons' sounds, and a finger on the
// screen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelKit.h"
#include "TestWorld.h"
#include "content/home/HomeScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "home/HouseManager.h"
#include "level/ScriptedAdsSdk.h"
#include "level/SoundEar.h"
#include "services/SoundManager.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

using Heard = std::vector<std::string>;

class HomeFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 SCREEN{1920.f, 1080.f};
  static constexpr int HOME_SCENE = 1;

  HomeFixture() {
    world.Platform().SetClock(&clock);
    record = GameInfoConstant::GetDefaultGameInfos(clock);
    record.isTutorialShowed = true;
    record.isHomeTutorialShowed = true;
    auto sdk = std::make_unique<ScriptedAdsSdk>();
    ads = sdk.get();
    world.Platform().SetAds(std::move(sdk));
    world.Platform().SetReachabilityOverride(1);
    world.Engine().input.SetScreenSize(SCREEN);
    world.Engine().AddSystem(&ui);
  }
  ~HomeFixture() override { world.Engine().RemoveSystem(&ui); }

  // Saves the record, builds the home scene and runs its first frames (the ads get ready).
  void Start() {
    levelkit::SaveRecord(world, record);
    world.Load(HOME_SCENE, content::BuildHomeScene);
    ear.Attach(*SoundManager::Instance);
    world.Frames(1);
    ads->AnswerAll();
    world.Frames(1);
    ads->AnswerAll();
    world.Frames(1);
    ear.Heard();
  }

  GameInfoManager& Info() { return *GameInfoManager::Instance; }
  HouseManager& Houses() { return *HouseManager::Instance; }
  GameInfo Saved() { return *SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame(); }

  static bool Shown(const engine::Component* c) { return c && c->gameObject->ActiveInHierarchy(); }
  static bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
  engine::GameObject* Find(const std::string& name) { return world.Scene().Find(name); }
  engine::Button* FindButton(const std::string& name) {
    engine::GameObject* o = Find(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  std::string TextOf(const engine::Text* text) { return text ? text->text : "<none>"; }

  // A finger presses and lifts at a screen point (pixels from the top left).
  void TapAt(engine::Vector2 point) {
    world.Engine().input.TouchDown(0, point);
    world.Frames(1);
    world.Engine().input.TouchUp(0, point);
    world.Frames(1);
  }
  // A finger taps the middle of the button, as the player would.
  void Tap(const engine::Button* button) {
    ASSERT_TRUE(Shown(button)) << button->gameObject->name << " is not on screen";
    const engine::Rect r = button->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  }
  void Tap(const std::string& buttonName) {
    engine::Button* button = FindButton(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    Tap(button);
  }
  // Where the middle of a house shows on the screen.
  engine::Vector2 HouseOnScreen(const engine::GameObject* house) {
    const engine::Vector3 at = house->transform->Position();
    return engine::Camera::Main(world.Scene())->WorldToScreenPoint({at.x, at.y}, SCREEN);
  }
  // The stickman walks (a finger held on a walking button) until the house is well on the screen.
  void WalkToSee(const engine::GameObject* house) {
    constexpr float MARGIN = 150.f;
    const float x = HouseOnScreen(house).x;
    if (x >= MARGIN && x <= SCREEN.x - MARGIN) return;
    engine::Button* button = FindButton(x < MARGIN ? "btnMoveLeft" : "btnMoveRight");
    const engine::Rect r = button->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    constexpr int WALKING_FINGER = 5;
    world.Engine().input.TouchDown(WALKING_FINGER, middle);
    RunUntil(
        [&] {
          const float now = HouseOnScreen(house).x;
          return now >= MARGIN && now <= SCREEN.x - MARGIN;
        },
        20.f);
    world.Engine().input.TouchUp(WALKING_FINGER, middle);
    world.Frames(1);
  }
  // A finger taps the middle of a house in the world, once the stickman has walked to see it.
  void TapHouse(const std::string& houseName) {
    engine::GameObject* house = Find("House" + houseName);
    ASSERT_NE(house, nullptr) << houseName;
    WalkToSee(house);
    TapAt(HouseOnScreen(house));
  }
  // Runs frames until the condition holds or the seconds run out; true when it holds.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10.f) {
    const double end = world.Engine().time.time + seconds;
    while (!condition()) {
      if (world.Engine().time.time > end) return false;
      world.Frames(1);
    }
    return true;
  }

  engine::FixedClock clock{{2026, 12, 25, 9, 0}};
  TestWorld world;
  engine::UiSystem ui;
  ScriptedAdsSdk* ads = nullptr;
  SoundEar ear{{"button click", "button close", "button error"}};
  GameInfo record;
};
