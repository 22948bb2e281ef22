// The home scene's Inventory tab with a full grid (all ten rows bought, twenty guns and ten small
// items: fifty cells): rebuilding it from the record, and one frame of a finger dragging an item
// view over the cells and slots. Reports heap allocations per frame of the drag.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "backend/headless/DesktopPlatform.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "home/HomeManager.h"
#include "home/HouseManager.h"
#include "inventory/InventoryItemController.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

namespace {

constexpr engine::Vector2 SCREEN{1920.f, 1080.f};

std::filesystem::path DataDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("sticksiege-inventory-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

struct FullInventory {
  FullInventory() : dir(DataDir()), platform(dir), eng(platform, log) {
    GameInfo record = GameInfoConstant::GetDefaultGameInfos(platform.Clock());
    record.isTutorialShowed = true;
    record.isHomeTutorialShowed = true;
    for (auto& [key, bought] : record.inventoryRowsUnlocked) bought = true;
    for (int i = 0; i < 20; ++i) {
      record.inventoryItems.emplace_back("G" + std::to_string(i), ITEM_TYPE::GUN,
                                         "gun" + std::to_string(1 + i % 5), i % 11, 2, false);
    }
    for (int i = 0; i < 10; ++i) {
      record.inventoryItems.emplace_back("R" + std::to_string(i), ITEM_TYPE::RING,
                                         "ring" + std::to_string(1 + i % 4), i % 7, 1, false);
    }
    SaveLoadSystem(dir, eng.log).SaveGame(record);
    eng.input.SetScreenSize(SCREEN);
    eng.AddSystem(&ui);
    content::RegisterScenes(eng.sceneManager);
    eng.sceneManager.LoadSceneImmediately(1);
    for (int i = 0; i < 5; ++i) eng.Frame(1.f / 60.f);
    HouseManager::Instance->OpenHouse("Home");
    eng.Frame(1.f / 60.f);
  }
  ~FullInventory() {
    eng.RemoveSystem(&ui);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  engine::Vector2 Centre(const std::string& name) {
    const engine::Rect r = eng.ActiveScene()->Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  std::filesystem::path dir;
  engine::Log log;
  engine::DesktopPlatform platform;
  engine::Engine eng;
  engine::UiSystem ui;
};

void LoadInventoryFullGrid(benchmark::State& state) {
  FullInventory game;
  HomeManager& home = *HomeManager::Instance;
  for ([[maybe_unused]] auto _ : state) home.LoadInventory();
}

void InventoryDragFrame(benchmark::State& state) {
  FullInventory game;
  // A ring view held and carried back and forth over the grid's cells (all taken: red) and towards
  // the slots, so every frame tracks what it covers and colours it.
  // The small item at the end of the first row (the greatest name comes first).
  engine::Transform* firstCell = HomeManager::Instance->cells[0].cells[4]->transform;
  engine::GameObject* ring = firstCell->GetChild(firstCell->ChildCount() - 1)->gameObject;
  const engine::Vector2 start = game.Centre(ring->name);
  game.eng.input.TouchDown(1, start);
  game.eng.Frame(1.f / 60.f);
  std::int64_t frames = 0;
  const auto at = [&](std::int64_t f) {
    const float phase = static_cast<float>((f % 120) - 60);
    return engine::Vector2{start.x - 4.f * phase, start.y + 2.f * phase};
  };
  // Once over the whole way, so the lists the drag keeps have grown to their size.
  for (int i = 0; i < 120; ++i) {
    game.eng.input.TouchMove(1, at(frames++));
    game.eng.Frame(1.f / 60.f);
  }
  const auto before = bench::AllocationCount();
  std::int64_t timed = 0;
  for ([[maybe_unused]] auto _ : state) {
    game.eng.input.TouchMove(1, at(frames++));
    game.eng.Frame(1.f / 60.f);
    ++timed;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(timed);
  if (!ring->GetComponent<InventoryItemController>()->IsDragged())
    state.SkipWithError("the item was not dragged");
}

}  // namespace

BENCHMARK(LoadInventoryFullGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(InventoryDragFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
