// The level scenes under load, headless: (1) the busiest level played to its end by the autoplay
// bot, in simulated seconds per wall second (goal: at least 800), and (2) every level played so, and
// levels 14 to 24 online by a fresh player who dies and takes the revive (goal: at least 500, also in
// game seconds per second of the one core it runs on; the slowest level is named at the end);
// (3) one frame of the busiest level at its busiest, every enemy of every wave on its feet while the
// bot's shots, shells and hit effects fly (goal: at most 1 ms, and no heap allocation of any kind per
// frame in steady play); (4) a frame of that level crowded with N more walkers, and the same with
// all of them kept on the ground (goals: 1,000 at most 8 ms, 3,000 at most 33 ms, growing no faster
// than n log n); (5) building the level scene (goal: at most 50 ms). The busiest level is the one with the
// most enemies in its data.

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BusyLevelGame.h"
#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayDriver.h"
#include "backend/headless/DesktopPlatform.h"
#include "content/SceneRegistry.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "level/EnemiesManager.h"
#include "level/LevelManager.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

namespace {

using bench::Busiest;
using bench::BusiestLevel;
using bench::BUSY_SHARE;
using bench::CROWD_WARM_UP_FRAMES;
using bench::EMPTY_SCENE;
using bench::Game;
using bench::PlayEnded;
using bench::StandingCount;
using bench::StartBusiestMoment;

// A fresh player loses every level from here on: he falls, and is offered the revive.
constexpr int FIRST_DYING_LEVEL = 14;

// This thread's processor seconds: what one core does, where wall seconds also count the waits for
// the other work of a shared machine.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Game seconds and one core's seconds of every autoplayed case, by name, for the summary.
struct PlayedFigures {
  double gameSeconds = 0.0;
  double cpuSeconds = 0.0;
};
std::map<std::string, PlayedFigures>& Played() {
  static std::map<std::string, PlayedFigures> played;
  return played;
}

void BM_AutoplayedBusiestLevel(benchmark::State& state) {
  const Busiest& busiest = BusiestLevel();
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  int wins = 0;
  for ([[maybe_unused]] auto _ : state) {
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
  auto standing = std::make_unique<StandingCount>();
  const int busy = static_cast<int>(static_cast<float>(busiest.enemies) * BUSY_SHARE);
  std::uint64_t allocations = 0;
  long long steadyFrames = 0;
  long long setUps = 1;
  for ([[maybe_unused]] auto _ : state) {
    // A fallen stickman is no longer steady play (his loss is a save point): set the moment up again.
    if (standing->Standing() < busy || PlayEnded(*driver)) {
      state.PauseTiming();
      driver.reset();
      game->Load(busiest.level);
      driver = std::make_unique<AutoplayDriver>(game->Engine());
      StartBusiestMoment(*driver);
      standing = std::make_unique<StandingCount>();
      ++setUps;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    driver->Step();
    // The frame the stickman falls in ends steady play: his loss is a save point, and saving writes a file.
    if (PlayEnded(*driver)) continue;
    allocations += bench::AllocationCount() - before;
    ++steadyFrames;
  }
  state.counters["level"] = busiest.level;
  state.counters["standing"] = standing->Standing();
  state.counters["allocs_per_frame"] =
      steadyFrames > 0 ? static_cast<double>(allocations) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["set_ups"] = static_cast<double>(setUps);
  driver.reset();
}

// Frames timed in one run of a crowd case: the first this many after the warm-up, the same frames in
// every run and at every size of crowd. Left to a minimum time, the count would follow the machine's
// speed: a loaded machine timed only the first 13 frames of a big crowd, a quiet one a hundred or
// more, and a small crowd a thousand and more, deep into the fight, so the sizes were not compared
// on the same play.
constexpr int CROWD_TIMED_FRAMES = 100;

// One timed frame of a crowd case, a function of its own so that a profiler can count the timed
// frames alone (callgrind's --toggle-collect names it).
[[gnu::noinline]] void PlayCrowdFrame(AutoplayDriver& driver) { driver.Step(); }

// The busiest level with range(0) more walkers: every wave and the crowd on at once, the bot
// fighting. Frames are timed while the stickman stands; the crowd is set up again when he falls.
// The crowd goes out from both sides 0.06 apart, so past a few hundred most of it starts beyond
// the ground's ends and falls; kept on the ground, it starts again nearer, standing closer.
void PlayCrowded(benchmark::State& state, bool onTheGround) {
  const Busiest& busiest = BusiestLevel();
  const int walkers = static_cast<int>(state.range(0));
  auto game = std::make_unique<Game>();
  std::unique_ptr<AutoplayDriver> driver;
  std::unique_ptr<StandingCount> standing;
  long long setUps = 0;
  long long frames = 0;
  long long standingSum = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (!driver || PlayEnded(*driver)) {
      state.PauseTiming();
      driver.reset();
      game->LoadCrowded(busiest.level, walkers, onTheGround);
      driver = std::make_unique<AutoplayDriver>(game->Engine());
      StartBusiestMoment(*driver, CROWD_WARM_UP_FRAMES);
      standing = std::make_unique<StandingCount>();
      ++setUps;
      state.ResumeTiming();
    }
    PlayCrowdFrame(*driver);
    state.PauseTiming();
    standingSum += standing->Standing();
    ++frames;
    state.ResumeTiming();
  }
  state.counters["walkers"] = walkers;
  state.counters["standing"] =
      frames > 0 ? static_cast<double>(standingSum) / static_cast<double>(frames) : 0.0;
  state.counters["set_ups"] = static_cast<double>(setUps);
  driver.reset();
}

void BM_CrowdedBusiestLevel(benchmark::State& state) { PlayCrowded(state, false); }
void BM_CrowdedBusiestLevelOnTheGround(benchmark::State& state) { PlayCrowded(state, true); }

// Every level played to its end by the bot, by the veteran, as in the busiest level's case, one
// seed per round (SEED, SEED + 1, ...). Each round's result goes to the error stream without its
// wall time, so two builds can be compared for the same play.
void BM_AutoplayedLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  int wins = 0;
  unsigned round = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    const unsigned seed = bench::SEED + round++;
    auto game = std::make_unique<Game>(seed);
    game->Load(level);
    AutoplayDriver driver(game->Engine());
    state.ResumeTiming();
    const double cpuStart = ThreadCpuSeconds();
    AutoplayResult result = driver.Run();
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    state.PauseTiming();
    gameSeconds += result.gameSeconds;
    wallSeconds += result.wallSeconds;
    wins += result.won ? 1 : 0;
    result.wallSeconds = 0.0;
    std::fprintf(stderr, "level_bench: seed %u: %s\n", seed, result.ToJson().c_str());
    game.reset();
    state.ResumeTiming();
  }
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["won_share"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  state.counters["x_cpu_time"] = cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0;
  Played()["level " + std::to_string(level)] = {gameSeconds, cpuSeconds};
}

// A late level, online, by a fresh player: he falls, watches the revive's ad, and falls again. The
// simulated seconds are the frames the run took (no game time passes under the ad, the player's
// time does); the ad network answers on those frames, so nothing waits on the wall clock.
void BM_AutoplayedDeathAndRevive(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double simulated = 0.0;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  int revives = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>(bench::SEED, true, Game::Player::FRESH);
    game->Load(level);
    AutoplayDriver driver(game->Engine());
    state.ResumeTiming();
    const double cpuStart = ThreadCpuSeconds();
    const AutoplayResult result = driver.Run();
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    state.PauseTiming();
    simulated += static_cast<double>(result.frames) * AutoplayDriver::FRAME_TIME;
    wallSeconds += result.wallSeconds;
    revives += LevelManager::Instance && LevelManager::Instance->isUsedRevive ? 1 : 0;
    if (!driver.Problem().empty()) state.SkipWithError(driver.Problem().c_str());
    game.reset();
    state.ResumeTiming();
  }
  state.counters["seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["revived_share"] = static_cast<double>(revives) / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0.0 ? simulated / wallSeconds : 0.0;
  state.counters["x_cpu_time"] = cpuSeconds > 0.0 ? simulated / cpuSeconds : 0.0;
  Played()["level " + std::to_string(level) + " with a death and the revive"] = {simulated, cpuSeconds};
}

// The slowest of the autoplayed cases, in game seconds per second of one core.
void PrintSlowest() {
  const std::string* slowest = nullptr;
  double slowestRatio = 0.0;
  for (const auto& [name, figures] : Played()) {
    const double ratio = figures.cpuSeconds > 0.0 ? figures.gameSeconds / figures.cpuSeconds : 0.0;
    if (!slowest || ratio < slowestRatio) {
      slowest = &name;
      slowestRatio = ratio;
    }
  }
  if (slowest)
    std::printf("slowest autoplayed case on one core: %s at %.0fx real time\n", slowest->c_str(),
                slowestRatio);
}

void BM_BuildBusiestLevel(benchmark::State& state) {
  const Busiest& busiest = BusiestLevel();
  Game game;
  for ([[maybe_unused]] auto _ : state) {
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
  struct Crowded {
    const char* name;
    void (*run)(benchmark::State&);
  };
  for (const Crowded& crowded :
       {Crowded{"CrowdedBusiestLevel", BM_CrowdedBusiestLevel},
        Crowded{"CrowdedBusiestLevelOnTheGround", BM_CrowdedBusiestLevelOnTheGround}}) {
    benchmark::RegisterBenchmark(crowded.name, crowded.run)
        ->Arg(100)
        ->Arg(300)
        ->Arg(1000)
        ->Arg(3000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(CROWD_TIMED_FRAMES);
  }
  benchmark::RegisterBenchmark("AutoplayedLevel", BM_AutoplayedLevel)
      ->DenseRange(1, content::LAST_LEVEL_SCENE - 1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(4);
  benchmark::RegisterBenchmark("AutoplayedDeathAndRevive", BM_AutoplayedDeathAndRevive)
      ->DenseRange(FIRST_DYING_LEVEL, content::LAST_LEVEL_SCENE - 1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
  benchmark::RegisterBenchmark("BuildBusiestLevel", BM_BuildBusiestLevel)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSlowest();
  return 0;
}
