#pragma once
// A level for the enemies, from the level kit: the record, the level manager at a chosen difficulty,
// the level's camera and ground, the world canvas, effect, text and drop pools that write down every
// spawn, the enemies' own pools of loose heads and parts, the sound manager (chosen sounds counted),
// the stickman from his template on the far left, and the level's waves: one, to put zombies in.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LevelKit.h"
#include "TestWorld.h"
#include "content/enemies/BossTemplate.h"
#include "content/enemies/EnemyPools.h"
#include "content/enemies/ZombieKindDef.h"
#include "content/enemies/ZombieTemplate.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanTemplate.h"
#include "enemies/EvilHornController.h"
#include "enemies/ZombieController.h"
#include "enemies/ZombieWeaponController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/EnemiesManager.h"
#include "level/LevelManager.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "pools/CollectablePooler.h"
#include "pools/EffectPooler.h"
#include "pools/IPooledObject.h"
#include "pools/UIPooler.h"
#include "scenery/CanvasWorld.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

using levelkit::Spawn;

class EnemyFixture : public ::testing::Test {
 public:
  static constexpr float GROUND_TOP = content::LevelGround::TOP;
  static constexpr float STICKMAN_X = -8.f;

 protected:
  // Builds the level at the difficulty (more is added to the scene by extra while it is built) and
  // runs its first frame.
  void StartLevel(float difficulty = 1.f, const std::function<void(engine::Scene&)>& extra = nullptr) {
    world.Load(2, [this, difficulty, extra](engine::Scene& s) {
      Build(s, difficulty);
      if (extra) extra(s);
    });
    world.Frames(1);
    ASSERT_NE(stickman, nullptr);
  }

  // A zombie of a kind of the assets standing (or hanging) at x, alive from the next frame on.
  ZombieController* Zombie(std::string_view kind, float x, float y = GROUND_TOP) {
    return Zombie(content::ZombieKindDef::Find(kind), x, y);
  }
  ZombieController* Zombie(const content::ZombieKindDef& kind, float x, float y = GROUND_TOP) {
    engine::GameObject* zombie = content::BuildZombie(world.Scene(), kind, wave->transform, {x, y, 0.f});
    world.Frames(1);
    return zombie->GetComponent<ZombieController>();
  }
  EvilHornController* Boss(const content::EvilHornDef& def, float x) {
    engine::GameObject* boss = content::BuildBoss(world.Scene(), def, wave->transform, {x, GROUND_TOP, 0.f});
    world.Frames(1);
    return boss->GetComponent<EvilHornController>();
  }

  // The spawns of a tag, in order.
  std::vector<Spawn> SpawnsOf(std::string_view tag) const { return levelkit::SpawnsOf(spawns, tag); }

  // Seeds the game's random source with the first seed whose draws pass wanted.
  void SeedWhere(const std::function<bool(engine::Random&)>& wanted) {
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
      engine::Random probe(seed);
      if (wanted(probe)) {
        world.Engine().random.Seed(seed);
        return;
      }
    }
    FAIL() << "no seed gives the draws wanted";
  }

  // A sound that lasts long enough to be counted while it plays.
  void CountSound(engine::AudioClipRef SoundManager::*clip) {
    sounds->*clip =
        std::make_shared<engine::AudioClip>("counted", 1, std::vector<float>(std::size_t{44100} * 8, 0.f));
  }
  int SoundsPlaying() const { return sounds->sfxSource->OneShotCount(); }

  float Now() { return static_cast<float>(world.Engine().time.time); }
  static engine::Animator* AnimatorOf(const engine::Component* c) {
    return c->gameObject->GetComponent<engine::Animator>();
  }
  static engine::Rigidbody2D* BodyOf(const engine::Component* c) {
    return c->gameObject->GetComponent<engine::Rigidbody2D>();
  }

  TestWorld world;
  std::vector<Spawn> spawns;
  LevelManager* levelManager = nullptr;
  StickmanController* stickman = nullptr;
  SoundManager* sounds = nullptr;
  EnemiesManager* waves = nullptr;  // of one wave, active from the start
  engine::GameObject* wave = nullptr;
  WaveManager* waveManager = nullptr;

 private:
  void Build(engine::Scene& s, float difficulty) {
    levelManager = levelkit::AddLevelManagers(s, 3, difficulty);
    levelkit::AddGround(s);
    levelkit::AddWorldCanvas(s);
    s.CreateObject("EffectPooler")->AddComponent<EffectPooler>()->pools =
        levelkit::RecordingPools(spawns,
                                 {"Blood", "PowerHit", "Hit_A", "Bone1", "Bone2", "Bone3", "Bone4", "Bone5",
                                  "Bone6", "Skull", "HeadBlood", "Smoke", "Star"},
                                 4);
    s.CreateObject("UIPooler")->AddComponent<UIPooler>()->pools = levelkit::RecordingPools(
        spawns, {"TextDamage", "TextCriticalDamage", "TextHeadshotDamage", "TextHeadshot", "TextMiss"}, 4);
    s.CreateObject("CollectablePooler")->AddComponent<CollectablePooler>()->pools = levelkit::RecordingPools(
        spawns,
        {"SmallBronze", "SmallSilver", "SmallGold", "BigBronze", "BigSilver", "BigGold", "Brain", "BossGold"},
        12);
    std::vector<const content::ZombieKindDef*> kinds;
    for (const content::ZombieKindDef& kind : content::ZombieKindDef::Kinds()) kinds.push_back(&kind);
    content::AddEnemyPools(s, kinds);
    sounds = levelkit::AddQuietSounds(s);

    engine::GameObject* root =
        content::BuildStickman(s, content::StickmanDef::Load(), {STICKMAN_X, -0.2f, 0.f});
    stickman = root->GetComponent<StickmanController>();

    waves = s.CreateObject("EnemiesManager")->AddComponent<EnemiesManager>();
    wave = s.CreateObject("Wave1", waves->transform);
    waveManager = wave->AddComponent<WaveManager>();
  }
};
