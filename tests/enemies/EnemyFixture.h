#pragma once
// A level for the enemies: the record, the level manager at a chosen difficulty, the ground tagged
// "TrainGround", the world canvas, effect, text and drop pools that write down every spawn, the
// enemies' own pools of loose heads and parts, a sound manager that counts chosen sounds, the
// stickman from his template on the far left, and the level's waves: one, to put zombies in.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// One effect, text or drop taken from a pool.
struct Spawn {
  std::string tag;
  std::string text;  // floating texts only
  engine::Vector3 position;
  engine::Transform* parent;
  float scaleX;  // its facing in the world
};

// Writes down its object's spawns.
class SpawnRecorder final : public engine::Behaviour, public IPooledObject {
 public:
  SpawnRecorder(std::vector<Spawn>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnObjectSpawn() override {
    std::string text;
    if (transform->ChildCount() > 0) {
      if (auto* label = transform->GetChild(0)->gameObject->GetComponent<engine::Text>()) text = label->text;
    }
    log_.push_back({tag_, text, transform->Position(), transform->Parent(), transform->LossyScale().x});
    // Back to its natural facing, as the real effects do when they end.
    engine::Vector3 scale = transform->LocalScale();
    scale.x = 1.f;
    transform->SetLocalScale(scale);
  }

 private:
  std::vector<Spawn>& log_;
  std::string tag_;
};

class EnemyFixture : public ::testing::Test {
 public:
  static constexpr float GROUND_TOP = -0.9f;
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
  std::vector<Spawn> SpawnsOf(std::string_view tag) const {
    std::vector<Spawn> out;
    for (const Spawn& s : spawns) {
      if (s.tag == tag) out.push_back(s);
    }
    return out;
  }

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
  static constexpr const char* EFFECTS[] = {"Blood",     "PowerHit", "Hit_A", "Bone1", "Bone2",
                                            "Bone3",     "Bone4",    "Bone5", "Bone6", "Skull",
                                            "HeadBlood", "Smoke",    "Star"};
  static constexpr const char* TEXTS[] = {"TextDamage", "TextCriticalDamage", "TextHeadshotDamage",
                                          "TextHeadshot", "TextMiss"};
  static constexpr const char* DROPS[] = {"SmallBronze", "SmallSilver", "SmallGold", "BigBronze",
                                          "BigSilver",   "BigGold",     "Brain",     "BossGold"};

  template <std::size_t N>
  std::vector<Pool> Pools(const char* const (&tags)[N], int size) {
    std::vector<Pool> pools;
    for (const char* t : tags) {
      std::string tag = t;
      pools.push_back({tag,
                       [this, tag](engine::Scene& s) {
                         engine::GameObject* o = s.CreateObject(tag);
                         s.CreateObject("Label", o->transform)->AddComponent<engine::Text>("");
                         o->AddComponent<SpawnRecorder>(spawns, tag);
                         return o;
                       },
                       size});
    }
    return pools;
  }

  void Build(engine::Scene& s, float difficulty) {
    s.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
    levelManager = s.CreateObject("LevelManager")->AddComponent<LevelManager>();
    levelManager->level = 3;
    levelManager->levelDifficulty = difficulty;
    engine::GameObject* worldCanvas = s.CreateObject("CanvasWorld");
    worldCanvas->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
    worldCanvas->AddComponent<CanvasWorld>();
    s.CreateObject("EffectPooler")->AddComponent<EffectPooler>()->pools = Pools(EFFECTS, 4);
    s.CreateObject("UIPooler")->AddComponent<UIPooler>()->pools = Pools(TEXTS, 4);
    s.CreateObject("CollectablePooler")->AddComponent<CollectablePooler>()->pools = Pools(DROPS, 12);
    std::vector<const content::ZombieKindDef*> kinds;
    for (const content::ZombieKindDef& kind : content::ZombieKindDef::Kinds()) kinds.push_back(&kind);
    content::AddEnemyPools(s, kinds);

    engine::GameObject* sound = s.CreateObject("SoundManager");
    sounds = sound->AddComponent<SoundManager>();
    sounds->sfxSource = sound->AddComponent<engine::AudioSource>();

    engine::GameObject* ground = s.CreateObject("Ground");
    ground->tag = "TrainGround";
    ground->transform->SetPosition({0.f, GROUND_TOP - 0.5f, 0.f});
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{60.f, 1.f});

    engine::GameObject* root =
        content::BuildStickman(s, content::StickmanDef::Load(), {STICKMAN_X, -0.2f, 0.f});
    stickman = root->GetComponent<StickmanController>();

    waves = s.CreateObject("EnemiesManager")->AddComponent<EnemiesManager>();
    wave = s.CreateObject("Wave1", waves->transform);
    waveManager = wave->AddComponent<WaveManager>();
  }
};
