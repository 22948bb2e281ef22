#pragma once
// A level scene built from waves the test writes, over a saved record the test sets, with an
// advertising SDK the test answers, an ear on the announcements, and a finger on the interface.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelKit.h"
#include "ScriptedAdsSdk.h"
#include "SoundEar.h"
#include "TestWorld.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelScene.h"
#include "enemies/EvilHornController.h"
#include "enemies/ZombieController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/EnemiesManager.h"
#include "level/LevelManager.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

// Names of sounds heard, in the ear's order.
using Heard = std::vector<std::string>;

class LevelFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 SCREEN{1920.f, 1080.f};

  LevelFixture() {
    record.isTutorialShowed = true;
    auto sdk = std::make_unique<ScriptedAdsSdk>();
    ads = sdk.get();
    world.Platform().SetAds(std::move(sdk));
    world.Platform().SetReachabilityOverride(1);
    world.Engine().input.SetScreenSize(SCREEN);
    world.Engine().AddSystem(&ui);
  }
  ~LevelFixture() override { world.Engine().RemoveSystem(&ui); }

  // A level whose waves hold these numbers of walkers.
  static content::LevelDef Level(int level, const std::vector<int>& waveSizes, bool bossFight = false) {
    content::LevelDef def;
    def.level = level;
    def.isBossFight = bossFight;
    def.levelMinReward = 50;
    for (int size : waveSizes) {
      content::WaveDef wave;
      for (int i = 0; i < size; ++i)
        wave.enemies.push_back({"Zombie1", 9.f + static_cast<float>(i), std::nullopt});
      def.waves.push_back(wave);
    }
    return def;
  }

  // Saves the record, builds the level, runs its first frame and lets the ad SDK get ready.
  void Start(const content::LevelDef& def) {
    levelkit::SaveRecord(world, record);
    world.Load(def.level + 1, [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
    ear.Attach(*SoundManager::Instance);
    world.Frames(1);
    ads->AnswerAll();  // initialised
    world.Frames(1);
    ads->AnswerAll();  // loaded
    world.Frames(1);
    ear.Heard();
  }

  LevelManager& Level() { return *LevelManager::Instance; }
  EnemiesManager& Waves() { return *EnemiesManager::Instance; }
  StickmanController& Stickman() { return *StickmanController::Instance; }
  GameInfoManager& Info() { return *GameInfoManager::Instance; }
  engine::GameObject* Wave(int index) { return Waves().transform->GetChild(index)->gameObject; }

  // Runs frames until the condition holds or the seconds run out; true when it holds.
  // Also gives up after four times as many frames, should the game stand still.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30.f) {
    const double end = world.Engine().time.time + seconds;
    const auto frames = static_cast<long long>(seconds * 240.f) + 60;
    for (long long frame = 0; !condition(); ++frame) {
      if (world.Engine().time.time > end || frame > frames) return false;
      world.Frames(1);
    }
    return true;
  }
  // Wave index is on the field and counting its enemies.
  bool WaveOn(int index) {
    return Wave(index)->ActiveSelf() && Wave(index)->GetComponent<WaveManager>()->HasStarted();
  }
  void UntilWave(int index) {
    ASSERT_TRUE(RunUntil([&] { return WaveOn(index); })) << "wave " << index;
  }

  // An enemy of a wave takes a blow no health survives.
  void Kill(engine::GameObject* enemy) {
    const engine::Vector3 at = enemy->transform->Position();
    if (auto* zombie = enemy->GetComponent<ZombieController>())
      zombie->TakeDamage(1e6f, DAMAGE_TYPE::NORMAL, at);
    if (auto* boss = enemy->GetComponent<EvilHornController>())
      boss->TakeDamage(1e6f, DAMAGE_TYPE::NORMAL, at);
  }
  // A death reported to the enemy's wave, whether or not the enemy died.
  void ReportDeath(engine::GameObject* enemy) {
    enemy->transform->Parent()->gameObject->GetComponent<WaveManager>()->DecreaseAliveEnemies();
  }
  void KillWave(int index) {
    engine::Transform* wave = Wave(index)->transform;
    for (int i = 0; i < wave->ChildCount(); ++i) Kill(wave->GetChild(i)->gameObject);
  }
  void KillStickman() { Stickman().TakeDamage(1e6f, Stickman().transform->Position()); }
  // Plays every wave to its end.
  void WinAllWaves() {
    for (int w = 0; w < Waves().totalWaves; ++w) {
      UntilWave(w);
      KillWave(w);
    }
  }

  // Wins the level with this share of his health left and waits for the win panel.
  void Win(float healthShare = 1.f) {
    for (int w = 0; w < Waves().totalWaves; ++w) {
      UntilWave(w);
      if (w + 1 == Waves().totalWaves) {
        Stickman().health = Stickman().startHealth * healthShare;
        Stickman().healthRegenTime = 1e9f;  // no regeneration before the result
      }
      KillWave(w);
    }
    ear.Heard();  // the waves' announcements
    ASSERT_TRUE(RunUntil([&] { return Shown(Level().WinBackground); }, 7.f));
  }
  // What the save file holds now.
  GameInfo Saved() { return *SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame(); }

  static bool Shown(const engine::Component* c) { return c && c->gameObject->ActiveInHierarchy(); }
  // A finger taps the middle of the button, as the player would.
  void Tap(const engine::Button* button) {
    ASSERT_TRUE(Shown(button)) << "the button is not on screen";
    const engine::Rect r = button->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    world.Engine().input.TouchDown(engine::Input::MOUSE_FINGER, middle);
    world.Frames(1);
    world.Engine().input.TouchUp(engine::Input::MOUSE_FINGER, middle);
    world.Frames(1);
  }
  engine::Button* FindButton(const char* name) {
    engine::GameObject* o = world.Scene().Find(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }

  TestWorld world;
  engine::UiSystem ui;
  ScriptedAdsSdk* ads = nullptr;
  SoundEar ear{
      {"fight voice", "final round", "finish voice", "victory", "well done", "flawless victory", "defeated"}};
  GameInfo record = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());
};
