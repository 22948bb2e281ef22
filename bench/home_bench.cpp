// The home scene: building it (the goal is 50 ms at most), and a steady frame with its props alive
// (the miner at work, the pig, the stickgirl, clouds and birds), which should allocate nothing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "backend/headless/DesktopPlatform.h"
#if STICKSIEGE_HAS_SDL
#include "backend/sdl/FrameComposer.h"
#include "engine/render/DrawList.h"
#endif
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/ui/UiSystem.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

namespace {

constexpr int HOME_SCENE = 1;
constexpr int EMPTY_SCENE = 60;
constexpr float FRAME = 1.f / 60.f;

// The game headless at home in the morning, over a record that has seen both tutorials.
class HomeGame {
 public:
  HomeGame()
      : dir_(std::filesystem::temp_directory_path() /
             ("sticksiege-home-bench-" + std::to_string(std::random_device{}()))),
        platform_(dir_),
        engine_(platform_, quiet_) {
    std::filesystem::create_directories(dir_);
    platform_.SetClock(&clock_);
    platform_.SetReachabilityOverride(1);
    GameInfo record = GameInfoConstant::GetDefaultGameInfos(clock_);
    record.isTutorialShowed = true;
    record.isHomeTutorialShowed = true;
    SaveLoadSystem(dir_, quiet_).SaveGame(record);
    engine_.AddSystem(&ui_);
    content::RegisterScenes(engine_.sceneManager);
    engine_.sceneManager.Register(EMPTY_SCENE, "Empty", [](engine::Scene&) {});
  }
  ~HomeGame() {
    engine_.sceneManager.LoadSceneImmediately(EMPTY_SCENE);
    engine_.RemoveSystem(&ui_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::Engine& Engine() { return engine_; }
  engine::UiSystem& Ui() { return ui_; }

 private:
  std::filesystem::path dir_;
  engine::Log quiet_;
  engine::FixedClock clock_{{2026, 12, 25, 9, 0}};
  engine::DesktopPlatform platform_;
  engine::UiSystem ui_;
  engine::Engine engine_;
};

void BM_BuildHomeScene(benchmark::State& state) {
  HomeGame game;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    game.Engine().sceneManager.LoadSceneImmediately(EMPTY_SCENE);
    state.ResumeTiming();
    game.Engine().sceneManager.LoadSceneImmediately(HOME_SCENE);
  }
  state.counters["objects"] = static_cast<double>(game.Engine().ActiveScene()->Objects().size());
}

void BM_SteadyHomeFrame(benchmark::State& state) {
  HomeGame game;
  game.Engine().sceneManager.LoadSceneImmediately(HOME_SCENE);
  // Long enough for the miner's cycle, the pig's run and the stickgirl's first walk to have run once.
  for (int i = 0; i < 60 * 40; ++i) game.Engine().Frame(FRAME);
  std::uint64_t allocations = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    game.Engine().Frame(FRAME);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

#if STICKSIEGE_HAS_SDL
// The same frame composed for the screen as the desktop draws it: the world's sprites and the
// interface into a draw list (the painting itself is the render benchmark's).
void BM_SteadyHomeFrameDrawn(benchmark::State& state) {
  HomeGame game;
  game.Engine().sceneManager.LoadSceneImmediately(HOME_SCENE);
  engine::sdl::FrameComposer composer;
  engine::DrawList list;
  for (int i = 0; i < 60 * 40; ++i) {
    game.Engine().Frame(FRAME);
    composer.Compose(game.Engine(), &game.Ui(), {1920.f, 1080.f}, list);
  }
  std::uint64_t allocations = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    game.Engine().Frame(FRAME);
    composer.Compose(game.Engine(), &game.Ui(), {1920.f, 1080.f}, list);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  const std::size_t triangles = list.Indices().size() / 3;
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_SteadyHomeFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(3000);
#endif

}  // namespace

BENCHMARK(BM_BuildHomeScene)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SteadyHomeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_MAIN();
