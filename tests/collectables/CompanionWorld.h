#pragma once
// A level-like scene for what the enemies and companions leave about: the level manager, a main
// camera, the level's ground, the real effect and collectable pools, the coin and brain
// counters' icons on a 1920×1080 screen, and a sound manager that counts its effects.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "LevelKit.h"
#include "TestWorld.h"
#include "collectables/BrainIcon.h"
#include "collectables/CoinIcon.h"
#include "content/collectables/CollectablePools.h"
#include "content/templates/ShotPoolers.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "pools/CollectablePooler.h"
#include "pools/EffectPooler.h"
#include "services/SoundManager.h"

class CompanionWorld : public ::testing::Test {
 public:
  static constexpr float GROUND_TOP = content::LevelGround::TOP;
  static constexpr engine::Vector3 CAMERA{0.f, 3.4f, -10.f};
  static constexpr float VIEW_HALF_HEIGHT = 6.f;
  // The coin icon's centre, in pixels from the top left of the 1920×1080 screen.
  static constexpr engine::Vector2 COIN_ICON_PIXEL{120.f, 80.f};

 protected:
  void SetUp() override {
    world.Engine().input.SetScreenSize({1920.f, 1080.f});
    world.Load(2, [this](engine::Scene& scene) {
      levelManager = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
      engine::GameObject* camera = scene.CreateObject("Main Camera");
      camera->tag = engine::Camera::MAIN_CAMERA_TAG;
      camera->transform->SetPosition(CAMERA);
      camera->AddComponent<engine::Camera>(VIEW_HALF_HEIGHT);
      content::BuildLevelGround(scene);
      sounds = levelkit::AddQuietSounds(scene);
      effects = content::BuildEffectPooler(scene);
      collectables = content::AddCollectablePools(scene, effects);
      engine::Canvas* canvas = content::MakeScreenCanvas(scene, "Canvas");
      coinIcon =
          content::MakeImage(scene, "imgCoin", canvas->transform, {0.f, 1.f},
                             {COIN_ICON_PIXEL.x, -COIN_ICON_PIXEL.y}, {60.f, 60.f}, engine::Color::White())
              ->gameObject;
      brainIcon = content::MakeImage(scene, "imgBrain", canvas->transform, {0.f, 1.f}, {120.f, -160.f},
                                     {60.f, 60.f}, engine::Color::White())
                      ->gameObject;
      coinIcon->AddComponent<CoinIcon>();
      brainIcon->AddComponent<BrainIcon>();
      Build(scene);
    });
    world.Frames(1);
    ASSERT_TRUE(collectables->IsFilled());
  }
  // More of the scene, built after the pools and the icons.
  virtual void Build(engine::Scene& /*scene*/) {}

  engine::GameObject* Spawn(std::string_view tag, engine::Vector3 at) {
    return collectables->SpawnFromPool(tag, at, {});
  }
  // The active copies of an effect pool.
  int ActiveEffects(std::string_view tag) {
    int count = 0;
    for (const auto& object : world.Scene().Objects()) {
      if (object->name == tag && object->ActiveSelf()) ++count;
    }
    return count;
  }
  // A sound that lasts long enough to be counted while it plays.
  void CountSound(engine::AudioClipRef SoundManager::*clip) {
    sounds->*clip =
        std::make_shared<engine::AudioClip>("counted", 1, std::vector<float>(std::size_t{44100} * 8, 0.f));
  }
  int SoundsPlaying() const { return sounds->sfxSource->OneShotCount(); }
  // Seeds the game's random source so that its next draw is at most (or above) threshold.
  void NextDraw(bool atMost, float threshold) {
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      if ((probe.Value() <= threshold) == atMost) {
        world.Engine().random.Seed(seed);
        return;
      }
    }
  }
  float Now() { return static_cast<float>(world.Engine().time.time); }

  TestWorld world;
  LevelManager* levelManager = nullptr;
  SoundManager* sounds = nullptr;
  EffectPooler* effects = nullptr;
  CollectablePooler* collectables = nullptr;
  engine::GameObject* coinIcon = nullptr;
  engine::GameObject* brainIcon = nullptr;
};
