#pragma once
// The game as the command line runs it headless, for the benchmarks of level scenes: a veteran's
// record on a data directory of its own, the busiest level (the most enemies in its data), that
// level crowded with extra walkers, and its busiest moment (every wave on at once).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoplayDriver.h"
#include "backend/headless/DesktopPlatform.h"
#include "content/SceneRegistry.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelGround.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "engine/ui/UiSystem.h"
#include "level/EnemiesManager.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

namespace bench {

// An empty scene to stand between two builds of the level.
constexpr int EMPTY_SCENE = 60;
// The busiest level with a crowd of extra walkers.
constexpr int CROWD_SCENE = 61;
constexpr const char* CROWD_KIND = "Zombie1";
// The crowd comes on from both sides, beyond the waves' own entries, this far apart.
constexpr float CROWD_START = 18.f;
constexpr float CROWD_SPACING = 0.06f;
// Where the ground ends, less a walker's foot: a crowd kept on the ground starts again from
// CROWD_START at this distance (the plain crowd goes on beyond it, and those past it fall).
constexpr float GROUND_END = content::LevelGround::WIDTH / 2.f - 0.5f;
// Frames played after the crowd and the waves came on, before frames are timed.
constexpr int CROWD_WARM_UP_FRAMES = 60;
constexpr unsigned SEED = 11;
// Frames the bot plays after all the enemies come on, before frames are timed: the pools have all
// been drawn from by then.
constexpr int WARM_UP_FRAMES = 240;
// Below this share of the enemies still standing the level is set up again, out of the timing.
constexpr float BUSY_SHARE = 0.5f;
// The player level, gym level, and skill, ability and gun levels of the benchmark's player.
constexpr int VETERAN_LEVEL = 40;
constexpr int VETERAN_SKILL = 10;

struct Busiest {
  int level = 0;
  int enemies = 0;
};

// The level with the most enemies over its waves (the later one of a tie: it is the harder).
inline Busiest FindBusiest() {
  Busiest busiest;
  for (int level = 1; level <= content::LAST_LEVEL_SCENE - 1; ++level) {
    int enemies = 0;
    for (const content::WaveDef& wave : content::LevelDef::Load(level).waves) {
      enemies += static_cast<int>(wave.enemies.size());
    }
    if (enemies >= busiest.enemies) busiest = {level, enemies};
  }
  return busiest;
}

inline const Busiest& BusiestLevel() {
  static const Busiest BUSIEST = FindBusiest();
  return BUSIEST;
}

// The themes' names in the order of the levels.
inline std::vector<std::string> Themes() {
  std::vector<std::string> themes;
  for (int level = 1; level <= content::LAST_LEVEL_SCENE - 1; ++level) {
    std::string theme = content::LevelDef::Load(level).theme;
    if (std::find(themes.begin(), themes.end(), theme) == themes.end()) themes.push_back(std::move(theme));
  }
  return themes;
}

// The level of a theme with the most enemies over its waves (the later one of a tie).
inline Busiest FindBusiestOfTheme(const std::string& theme) {
  Busiest busiest;
  for (int level = 1; level <= content::LAST_LEVEL_SCENE - 1; ++level) {
    const content::LevelDef def = content::LevelDef::Load(level);
    if (def.theme != theme) continue;
    int enemies = 0;
    for (const content::WaveDef& wave : def.waves) enemies += static_cast<int>(wave.enemies.size());
    if (enemies >= busiest.enemies) busiest = {level, enemies};
  }
  return busiest;
}

// The game as the command line runs it headless, on a data directory of its own with a record that
// has every level open and the tutorial done.
class Game {
 public:
  // Who plays: the veteran, or a fresh player who has only seen the tutorial (every level open).
  enum class Player { VETERAN, FRESH };
  // Offline there are no advertisements; online the desktop's simulated network answers on the
  // frames, as the command line has it headless.
  explicit Game(unsigned seed = SEED, bool online = false, Player player = Player::VETERAN)
      : dataDir_(MakeDataDir()), platform_(dataDir_), engine_(platform_, Quiet()) {
    platform_.SetReachabilityOverride(online ? 1 : 0);
    if (online) {
      engine::SimulatedAdsSdk::Settings ads;
      ads.frameClock = true;
      ads.closeWhenFinished = true;
      ads.seed = seed;
      platform_.SetAds(std::make_unique<engine::SimulatedAdsSdk>(ads));
    }
    engine_.random.Seed(seed);
    engine_.AddSystem(&ui_);
    content::RegisterScenes(engine_.sceneManager);
    engine_.sceneManager.Register(EMPTY_SCENE, "Empty", [](engine::Scene&) {});
    SaveLoadSystem(dataDir_, engine_.log).SaveGame(player == Player::VETERAN ? Veteran() : Fresh());
  }
  ~Game() {
    engine_.sceneManager.LoadSceneImmediately(EMPTY_SCENE);
    engine_.RemoveSystem(&ui_);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Engine& Engine() { return engine_; }
  engine::UiSystem& Ui() { return ui_; }
  void Load(int level) { engine_.sceneManager.LoadSceneImmediately(level + 1); }
  // The level with walkers more walkers in a wave of their own after its waves; kept on the
  // ground, they stand closer as they are more.
  void LoadCrowded(int level, int walkers, bool onTheGround = false) {
    content::LevelDef def = content::LevelDef::Load(level);
    content::WaveDef crowd;
    for (int i = 0; i < walkers; ++i) {
      const float side = i % 2 == 0 ? 1.f : -1.f;
      const int pair = i / 2;
      float out = static_cast<float>(pair) * CROWD_SPACING;
      if (onTheGround) out = std::fmod(out, GROUND_END - CROWD_START);
      crowd.enemies.push_back({CROWD_KIND, side * (CROWD_START + out)});
    }
    def.waves.push_back(std::move(crowd));
    engine_.sceneManager.Register(CROWD_SCENE, "Crowd",
                                  [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
    engine_.sceneManager.LoadSceneImmediately(CROWD_SCENE);
  }

 private:
  // A player who has climbed the levels with upgrades: every level open, trained at the gym, his
  // skills and abilities raised, the best guns in hand.
  GameInfo Veteran() const {
    GameInfo record = GameInfoConstant::GetDefaultGameInfos(platform_.Clock());
    record.isTutorialShowed = true;
    record.mapLevel = content::LAST_LEVEL_SCENE - 1;
    record.level = VETERAN_LEVEL;
    record.damageLevel = VETERAN_LEVEL;
    for (auto& [skill, unlocked] : record.skillUnlocked) {
      unlocked = true;
      record.skillLevel[skill] = VETERAN_SKILL;
    }
    for (auto& [ability, unlocked] : record.abilityUnlocked) {
      unlocked = true;
      record.abilityLevel[ability] = VETERAN_SKILL;
    }
    for (Item& item : record.inventoryItems) item.isEquipped = false;
    record.inventoryItems.push_back({"ItemBenchGun5", ITEM_TYPE::GUN, "gun5", VETERAN_SKILL, 2, true});
    record.inventoryItems.push_back({"ItemBenchGun4", ITEM_TYPE::GUN, "gun4", VETERAN_SKILL, 2, true});
    record.equippedGuns = {"ItemBenchGun5", "ItemBenchGun4"};
    return record;
  }

  GameInfo Fresh() const {
    GameInfo record = GameInfoConstant::GetDefaultGameInfos(platform_.Clock());
    record.isTutorialShowed = true;
    record.mapLevel = content::LAST_LEVEL_SCENE - 1;
    return record;
  }

  static std::filesystem::path MakeDataDir() {
    std::random_device random;
    auto dir = std::filesystem::temp_directory_path() / ("sticksiege-bench-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    return dir;
  }
  // The game's log lines would drown the figures.
  static engine::Log& Quiet() {
    static engine::Log log;
    return log;
  }

  std::filesystem::path dataDir_;
  engine::DesktopPlatform platform_;
  engine::UiSystem ui_;  // outlives the engine: scenes unloading at the end still talk to it
  engine::Engine engine_;
};

// The enemies still standing, from the waves' own counts (a few loads: it runs between timed frames).
class StandingCount {
 public:
  StandingCount() {
    if (EnemiesManager* waves = EnemiesManager::Instance) {
      for (engine::Transform* wave : waves->transform->Children()) {
        if (const WaveManager* manager = wave->gameObject->GetComponent<WaveManager>())
          waves_.push_back(manager);
      }
    }
  }
  int Standing() const {
    int standing = 0;
    for (const WaveManager* wave : waves_) {
      if (wave->gameObject->ActiveInHierarchy()) standing += wave->numberAliveEnemies;
    }
    return standing;
  }

 private:
  std::vector<const WaveManager*> waves_;
};

// Every wave of the level on at once, then the bot plays until the pools are all in use.
inline void StartBusiestMoment(AutoplayDriver& driver, int warmUpFrames = WARM_UP_FRAMES) {
  for (int i = 0; i < 2; ++i) driver.Step();  // the bot comes in
  if (EnemiesManager* waves = EnemiesManager::Instance) {
    for (engine::Transform* wave : waves->transform->Children()) wave->gameObject->SetActive(true);
  }
  for (int i = 0; i < warmUpFrames; ++i) driver.Step();
}

// The stickman is down or the level is over: steady play has ended.
inline bool PlayEnded(const AutoplayDriver& driver) {
  const StickmanController* stickman = StickmanController::Instance;
  return driver.IsOver() || !stickman || stickman->isDead;
}

}  // namespace bench
