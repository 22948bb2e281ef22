// The level scenes under load, headless: (1) the busiest level played to its end by the autoplay
// bot, in simulated seconds per wall second (goal: at least 500); (2) one frame of that level at
// its busiest, every enemy of every wave on its feet while the bot's shots, shells and hit effects
// fly (goal: at most 1 ms, and no heap allocation per frame in steady play); (3) building the level
// scene (goal: at most 50 ms). The busiest level is the one with the most enemies in its data.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayDriver.h"
#include "content/SceneRegistry.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"
#include "level/EnemiesManager.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

namespace {

// An empty scene to stand between two builds of the level.
constexpr int EMPTY_SCENE = 60;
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
Busiest FindBusiest() {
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

const Busiest& BusiestLevel() {
  static const Busiest busiest = FindBusiest();
  return busiest;
}

// The game as the command line runs it headless, on a data directory of its own with a record that
// has every level open and the tutorial done.
class Game {
 public:
  Game() : dataDir_(MakeDataDir()), platform_(dataDir_), engine_(platform_, Quiet()) {
    platform_.SetReachabilityOverride(0);  // no advertisements to wait for
    engine_.random.Seed(SEED);
    engine_.AddSystem(&ui_);
    content::RegisterScenes(engine_.sceneManager);
    engine_.sceneManager.Register(EMPTY_SCENE, "Empty", [](engine::Scene&) {});
    SaveLoadSystem(dataDir_, engine_.log).SaveGame(Veteran());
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
  void Load(int level) { engine_.sceneManager.LoadSceneImmediately(level + 1); }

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

int StandingEnemies(const engine::Scene& scene) {
  int standing = 0;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    if (const WaveManager* wave = object->GetComponent<WaveManager>()) standing += wave->numberAliveEnemies;
  }
  return standing;
}

// Every wave of the level on at once, then the bot plays until the pools are all in use.
void StartBusiestMoment(AutoplayDriver& driver) {
  for (int i = 0; i < 2; ++i) driver.Step();  // the bot comes in
  if (EnemiesManager* waves = EnemiesManager::Instance) {
    for (engine::Transform* wave : waves->transform->Children()) wave->gameObject->SetActive(true);
  }
  for (int i = 0; i < WARM_UP_FRAMES; ++i) driver.Step();
}

void BM_AutoplayedBusiestLevel(benchmark::State& state) {
  const Busiest& busiest = BusiestLevel();
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  int wins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    game->Load(busiest.level);
    AutoplayDriver driver(game->Engine());
    state.ResumeTiming();
    const AutoplayResult result = driver.Run();
    state.PauseTiming();
    gameSeconds += result.gameSeconds;
    wallSeconds += result.wallSeconds;
    wins += result.won ? 1 : 0;
    game.reset();
    state.ResumeTiming();
  }
  state.counters["level"] = busiest.level;
  state.counters["enemies"] = busiest.enemies;
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["won_share"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

void BM_BusiestFrame(benchmark::State& state) {
  const Busiest& busiest = BusiestLevel();
  auto game = std::make_unique<Game>();
  game->Load(busiest.level);
  auto driver = std::make_unique<AutoplayDriver>(game->Engine());
  StartBusiestMoment(*driver);
  const int busy = static_cast<int>(static_cast<float>(busiest.enemies) * BUSY_SHARE);
  std::uint64_t allocations = 0;
  long long steadyFrames = 0;
  long long setUps = 1;
  for (auto _ : state) {
    const StickmanController* stickman = StickmanController::Instance;
    // A fallen stickman is no longer steady play (his loss is a save point): set the moment up again.
    if (StandingEnemies(*game->Engine().ActiveScene()) < busy || driver->IsOver() || !stickman ||
        stickman->isDead) {
      state.PauseTiming();
      driver.reset();
      game->Load(busiest.level);
      driver = std::make_unique<AutoplayDriver>(game->Engine());
      StartBusiestMoment(*driver);
      ++setUps;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    driver->Step();
    // The frame the stickman falls in ends steady play: his loss is a save point, and saving writes a file.
    if (!StickmanController::Instance || StickmanController::Instance->isDead || driver->IsOver()) continue;
    allocations += bench::AllocationCount() - before;
    ++steadyFrames;
  }
  state.counters["level"] = busiest.level;
  state.counters["standing"] = StandingEnemies(*game->Engine().ActiveScene());
  state.counters["allocs_per_frame"] =
      steadyFrames > 0 ? static_cast<double>(allocations) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["set_ups"] = static_cast<double>(setUps);
  driver.reset();
}

void BM_BuildBusiestLevel(benchmark::State& state) {
  const Busiest& busiest = BusiestLevel();
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.Engine().sceneManager.LoadSceneImmediately(EMPTY_SCENE);
    state.ResumeTiming();
    game.Load(busiest.level);
  }
  state.counters["level"] = busiest.level;
  state.counters["objects"] = static_cast<double>(game.Engine().ActiveScene()->Objects().size());
}

// The level data may be missing or faulty: say so instead of timing nothing.
bool LevelsReadable() {
  try {
    BusiestLevel();
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "level_bench: the levels cannot be read: %s\n", error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!LevelsReadable()) return 1;
  benchmark::RegisterBenchmark("AutoplayedBusiestLevel", BM_AutoplayedBusiestLevel)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
  benchmark::RegisterBenchmark("BusiestFrame", BM_BusiestFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
  benchmark::RegisterBenchmark("BuildBusiestLevel", BM_BuildBusiestLevel)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
