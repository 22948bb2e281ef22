#pragma once
// A level-like scene for shots: the game state (the player's damage 20 by his level), the guns, the
// stickman, the real bullet and effect pools, a sound manager that counts its effects, the ground,
// and targets built on demand.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LevelKit.h"
#include "TestWorld.h"
#include "content/templates/ShotPoolers.h"
#include "enemies/EvilHornController.h"
#include "enemies/ZombieController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/GunsManager.h"
#include "player/StickmanController.h"
#include "pools/BulletPooler.h"
#include "pools/EffectPooler.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

class ShotFixture : public ::testing::Test {
 protected:
  // Level 9 with no gym upgrade and no level reward: the player's own damage is 12 + 8 = 20.
  static constexpr int PLAYER_LEVEL = 9;

  void SetUp() override {
    world.Load(2, [this](engine::Scene& scene) {
      scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
      guns = scene.CreateObject("GunsManager")->AddComponent<GunsManager>();
      stickman = scene.CreateObject("Stickman")->AddComponent<StickmanController>();
      stickman->gameObject->transform->SetPosition({-8.f, -0.5f, 0.f});
      bullets = content::BuildBulletPooler(scene);
      effects = content::BuildEffectPooler(scene);
      sounds = levelkit::AddQuietSounds(scene);
      content::BuildLevelGround(scene);
    });
    world.Frames(1);
    GameInfoManager::Instance->level = PLAYER_LEVEL;
    ASSERT_FLOAT_EQ(GameInfoManager::Instance->GetCurrentDamage(), 20.f);
    ASSERT_FALSE(guns->equippedGuns.empty());
  }

  // The gun in hand's own damage and critical share.
  void HoldGun(float damage, float criticalDamagePercent = 0.15f) {
    guns->equippedGuns[0].damage = damage;
    guns->equippedGuns[0].criticalDamagePercent = criticalDamagePercent;
  }

  // A sound that lasts long enough to be counted while it plays.
  void CountSound(engine::AudioClipRef SoundManager::*clip) {
    sounds->*clip =
        std::make_shared<engine::AudioClip>("counted", 1, std::vector<float>(std::size_t{44100} * 8, 0.f));
  }
  int SoundsPlaying() const { return sounds->sfxSource->OneShotCount(); }

  // Seeds the game's random source so that its next draw is a critical hit's (≤ 0.1) or not.
  void NextDrawCritical(bool critical) {
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      const float r = probe.Value();
      if ((r <= 0.1f) == critical) {
        world.Engine().random.Seed(seed);
        return;
      }
    }
  }

  enum class Owner { ZOMBIE, BOSS, NONE };
  // A target at x standing on the ground: a body collider up to 1.4 and a "head" at 1.8 on a
  // kinematic body, every collider tagged "Enemy".
  engine::GameObject* Target(float x, Owner owner = Owner::ZOMBIE) {
    engine::GameObject* root = world.Scene().CreateObject("Zombie");
    root->transform->SetPosition({x, -1.f, 0.f});
    root->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
    if (owner == Owner::ZOMBIE) root->AddComponent<ZombieController>();
    if (owner == Owner::BOSS) root->AddComponent<EvilHornController>();
    engine::GameObject* body = world.Scene().CreateObject("body", root->transform);
    body->tag = "Enemy";
    body->transform->SetLocalPosition({0.f, 0.7f, 0.f});
    body->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 1.4f})->SetTrigger(true);
    engine::GameObject* head = world.Scene().CreateObject("head", root->transform);
    head->tag = "Enemy";
    head->transform->SetLocalPosition({0.f, 1.8f, 0.f});
    head->AddComponent<engine::CircleCollider2D>(0.25f)->SetTrigger(true);
    world.Frames(1);
    return root;
  }
  static constexpr float BODY_Y = -0.3f;  // world heights of a target's body and head centres
  static constexpr float HEAD_Y = 0.8f;

  engine::GameObject* Fire(const char* tag, engine::Vector3 from, float heading = 0.f) {
    return bullets->SpawnFromPool(tag, from, {0.f, 0.f, heading}, 1.f, nullptr);
  }

  TestWorld world;
  GunsManager* guns = nullptr;
  StickmanController* stickman = nullptr;
  BulletPooler* bullets = nullptr;
  EffectPooler* effects = nullptr;
  SoundManager* sounds = nullptr;
};
