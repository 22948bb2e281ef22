#pragma once
// The level-like test scene as a player meets it: the record he kept, the stickman with his gun
// arm, the level's display and controls, the bullet pool and a target; fingers on the aiming joystick and the
// buttons, and an ear on the sound of one name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LevelKit.h"
#include "TestWorld.h"
#include "content/testlevel/TestLevelScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "player/GunsManager.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "services/SoundManager.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

class GunFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 SCREEN{1920.f, 1080.f};
  static constexpr int AIM_FINGER = 1;
  static constexpr int TAP_FINGER = 2;

  void SetUp() override {
    world.Engine().input.SetScreenSize(SCREEN);
    world.Engine().AddSystem(&ui);
    world.Engine().random.Seed(7);
  }
  void TearDown() override { world.Engine().RemoveSystem(&ui); }

  // Owns one gun per name ("gun1" ... "gun5"), equipped in that order, saves the record and starts
  // the test scene with its first frame.
  void StartLevel(const std::vector<std::string>& gunNames = {"gun1"}) {
    record.inventoryItems.clear();
    record.equippedGuns = {"", ""};
    for (std::size_t i = 0; i < gunNames.size(); ++i) {
      const std::string id = "ItemGun" + std::to_string(i);
      record.inventoryItems.emplace_back(id, ITEM_TYPE::GUN, gunNames[i], 0, 2, i < 2);
      if (i < 2) record.equippedGuns[i] = id;
    }
    levelkit::SaveRecord(world, record);
    LoadLevel();
  }
  // Starts the test scene (again) from the save file, as the next scene would.
  void LoadLevel() {
    world.Load(content::TEST_LEVEL_SCENE, [](engine::Scene& s) { content::BuildTestLevel(s, {}); });
    world.Frames(1);
    arm = RightHandController::Instance;
    stickman = StickmanController::Instance;
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(stickman, nullptr);
  }

  // A finger on the aiming joystick, pushed towards direction (a fraction of its radius), for one
  // frame; it stays there until let go.
  void Aim(engine::Vector2 direction) {
    const engine::Rect r = Find("AimJoystick")->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 at{r.x + r.width * 0.5f + r.width * 0.5f * direction.x,
                             r.y + r.height * 0.5f - r.height * 0.5f * direction.y};
    engine::Input& input = world.Engine().input;
    if (aiming_) {
      input.TouchMove(AIM_FINGER, at);
    } else {
      input.TouchDown(AIM_FINGER, at);
    }
    aiming_ = true;
    world.Frames(1);
  }
  void LetGo() {
    const engine::Touch* touch = world.Engine().input.FindTouch(AIM_FINGER);
    world.Engine().input.TouchUp(AIM_FINGER, touch ? touch->position : engine::Vector2{});
    aiming_ = false;
    world.Frames(1);
  }
  // A tap on an element of the display (its centre), as a finger would.
  void Tap(std::string_view name) { TapAt(name, {0.5f, 0.5f}); }
  // A tap at a point of the element given as fractions of its rectangle from its top left.
  void TapAt(std::string_view name, engine::Vector2 fraction) {
    const engine::Rect r = Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 at{r.x + r.width * fraction.x, r.y + r.height * fraction.y};
    world.Engine().input.TouchDown(TAP_FINGER, at);
    world.Frames(1);
    world.Engine().input.TouchUp(TAP_FINGER, at);
    world.Frames(1);
  }
  // Waits for a button's cool-down overlay to go (at most a minute), then taps it.
  void TapWhenReady(std::string_view name) {
    engine::GameObject* overlay = Find(name)->FindChild("Img-CoolDown");
    for (int frame = 0; frame < 3600 && overlay->ActiveSelf(); ++frame) world.Frames(1);
    ASSERT_FALSE(overlay->ActiveSelf()) << name;
    Tap(name);
  }
  engine::Joystick& Stick() { return *Find("AimJoystick")->GetComponent<engine::Joystick>(); }

  // Every later play of the sound of that name is counted by Plays(); no other sound sounds.
  void ListenTo(std::string_view soundName) {
    engine::AudioLibrary only;
    only.Add(std::make_shared<engine::AudioClip>(std::string(soundName), 1, std::vector<float>(44100, 0.f)));
    SoundManager::Instance->AssignClips(only);
  }
  int Plays() const { return SoundManager::Instance->sfxSource->OneShotCount(); }

  // The magazine text and the bullets it says are left.
  std::string Magazine() { return Find("TextCurrentBullets")->GetComponent<engine::Text>()->text; }
  int BulletsLeft() { return std::stoi(Magazine().substr(0, Magazine().find('/'))); }

  // Runs frames for seconds and gives the game times of the shots (the frames where the magazine
  // went down).
  std::vector<double> ShotTimesDuring(float seconds) {
    std::vector<double> shots;
    const double end = world.Engine().time.time + seconds;
    int last = BulletsLeft();
    while (world.Engine().time.time < end - 1e-6) {
      world.Frames(1);
      const int now = BulletsLeft();
      if (now < last) shots.push_back(world.Engine().time.time);
      last = now;
    }
    return shots;
  }

  // The pooled objects of a tag now in flight.
  std::vector<engine::GameObject*> InFlight(std::string_view tag) {
    std::vector<engine::GameObject*> out;
    for (const auto& object : world.Scene().Objects()) {
      if (object->name == tag && object->ActiveInHierarchy()) out.push_back(object.get());
    }
    return out;
  }
  bool Shown(std::string_view name) { return Find(name)->ActiveInHierarchy(); }
  engine::GameObject* Find(std::string_view name) {
    engine::GameObject* found = world.Scene().Find(LevelName(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  GameInfoManager& Record() { return *GameInfoManager::Instance; }
  // The level's name for a piece of the display that the tests call by what it shows.
  static std::string_view LevelName(std::string_view name) {
    if (name == "Slider Aim") return "SliderAim";
    if (name == "Image Current Gun") return "Img-CurrentGun";
    return name;
  }

  TestWorld world;
  engine::UiSystem ui;
  GameInfo record = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());
  RightHandController* arm = nullptr;
  StickmanController* stickman = nullptr;

 private:
  bool aiming_ = false;
};
