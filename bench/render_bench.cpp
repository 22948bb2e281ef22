// Frames per second of the software painter offscreen: (1) the busiest level at its busiest moment
// (every wave on, the bot fighting: scenery, zombies, effects and the interface), composed and
// painted at 1920×1080 (goal: 120 frames per second on one core) and 1280×720 (goal: 200), and the
// busiest level of each theme the same way (STICKSIEGE_RENDER_FRAMES=DIR keeps their frames); (2) a
// made-up busy level of 200 stick-figure sprites and 50 interface texts at 1280×720 (SDL's software
// renderer for the turned texts, triangles filled span by span, or through SDL's geometry for
// comparison).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BusyLevelGame.h"
#include "backend/headless/DesktopPlatform.h"
#include "backend/sdl/FrameComposer.h"
#include "backend/sdl/OffscreenCanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int SPRITES = 200;
constexpr int TEXTS = 50;

// A whole stick figure in one picture: head, torso, bent arms and legs.
engine::PictureRef Figure(engine::Color color) {
  auto p = std::make_shared<engine::Picture>("Figure");
  const float w = 0.1f;
  p->Circle({0.f, 1.6f}, 0.2f, color)
      .Line({0.f, 0.85f}, {0.f, 1.4f}, w, color)
      .Polyline({{0.f, 1.3f}, {-0.25f, 1.05f}, {-0.3f, 0.8f}}, w, color)
      .Polyline({{0.f, 1.3f}, {0.3f, 1.1f}, {0.45f, 1.2f}}, w, color)
      .Polyline({{0.f, 0.85f}, {-0.15f, 0.45f}, {-0.2f, 0.f}}, w, color)
      .Polyline({{0.f, 0.85f}, {0.2f, 0.45f}, {0.3f, 0.f}}, w, color);
  return p;
}

// An engine with a level-sized scene: a camera and 200 figures spread over the view.
class BusyLevel {
 public:
  BusyLevel()
      : platform_(std::filesystem::temp_directory_path() / "sticksiege-render-bench"), engine_(platform_) {
    engine_.sceneManager.Register(1, "Busy", [](engine::Scene& scene) {
      engine::GameObject* camera = scene.CreateObject("Main Camera");
      camera->tag = engine::Camera::MAIN_CAMERA_TAG;
      camera->AddComponent<engine::Camera>(5.f);
      const engine::PictureRef dark = Figure(engine::Color::Bytes(25, 25, 30));
      const engine::PictureRef green = Figure(engine::Color::Bytes(60, 120, 50));
      for (int i = 0; i < SPRITES; ++i) {
        engine::GameObject* figure = scene.CreateObject("Figure");
        // A fixed scatter over the view (8.9 × 5 units each side of the centre).
        const float x = -8.5f + 17.f * static_cast<float>((i * 37) % SPRITES) / SPRITES;
        const float y = -4.5f + 6.5f * static_cast<float>((i * 61) % SPRITES) / SPRITES;
        figure->transform->SetPosition({x, y, 0.f});
        figure->transform->SetLocalEulerAngles({0.f, 0.f, static_cast<float>(i % 7) * 4.f - 12.f});
        auto* sprite = figure->AddComponent<engine::SpriteRenderer>(i % 3 ? dark : green, i % 4);
        sprite->flipX = i % 2 == 0;
      }
    });
    engine_.sceneManager.LoadSceneImmediately(1);
    engine_.input.SetScreenSize({WIDTH, HEIGHT});
  }
  engine::Engine& Engine() { return engine_; }

 private:
  engine::DesktopPlatform platform_;
  engine::Engine engine_;
};

// The interface's texts: labels, counters and buttons of several sizes, some outlined.
void AddTexts(engine::DrawList& list, long long frame, int changing) {
  for (int i = 0; i < TEXTS; ++i) {
    engine::TextDraw t;
    const bool counter = i < changing;
    t.text = counter ? std::to_string(1000 + frame % 1000 + i) : "Label " + std::to_string(i);
    t.fontSize = 20.f + static_cast<float>(i % 5) * 8.f;
    t.color = i % 3 ? engine::Color::White() : engine::Color::Bytes(255, 220, 80);
    t.outline = i % 4 == 0;
    const int column = i % 10;
    const int row = i / 10;
    t.rect = {static_cast<float>(column * 128), static_cast<float>(row * 144), 128.f, 72.f};
    list.AddText(std::move(t));
  }
}

void Report(benchmark::State& state) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole frame's drawing: build the world's triangles, add the texts, paint.
void PaintBusyLevel(benchmark::State& state) {
  BusyLevel level;
  const auto fill = state.range(2) ? engine::sdl::OffscreenCanvas::Fill::SDL_GEOMETRY
                                   : engine::sdl::OffscreenCanvas::Fill::SPANS;
  engine::sdl::OffscreenCanvas canvas(WIDTH, HEIGHT, fill);
  if (!canvas.Ok() || !canvas.HasText()) {
    state.SkipWithError((canvas.Error() + canvas.TextError()).c_str());
    return;
  }
  engine::sdl::FrameComposer composer;
  engine::DrawList list;
  const int changing = static_cast<int>(state.range(0));
  const bool texts = state.range(1) != 0;
  long long frame = 0;
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for ([[maybe_unused]] auto _ : state) {
    composer.Compose(level.Engine(), nullptr, {WIDTH, HEIGHT}, list);
    if (texts) AddTexts(list, frame++, changing);
    canvas.Paint(list);
    benchmark::ClobberMemory();
  }
  const std::size_t triangles = list.Indices().size() / 3;
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["allocations/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                                        static_cast<double>(state.iterations());
  Report(state);
}
// Arguments: texts that change every frame (counters); whether there are texts at all; whether
// triangles go through SDL's own geometry calls (1) rather than straight into the pixels (0).
BENCHMARK(PaintBusyLevel)
    ->ArgNames({"changing", "texts", "sdlGeometry"})
    ->Args({0, 1, 0})
    ->Args({5, 1, 0})
    ->Args({0, 0, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond);

// Only the world's triangles: tessellating 200 sprites (no painting).
void TessellateBusyLevel(benchmark::State& state) {
  BusyLevel level;
  engine::sdl::FrameComposer composer;
  engine::DrawList list;
  for ([[maybe_unused]] auto _ : state) {
    composer.Compose(level.Engine(), nullptr, {WIDTH, HEIGHT}, list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  Report(state);
}
BENCHMARK(TessellateBusyLevel)->Unit(benchmark::kMicrosecond);

// Where the painted frames go when STICKSIEGE_RENDER_FRAMES names a directory: the last frame each
// case paints, as <level>-<width>x<height>.png, so the pictures of two builds can be compared.
void SaveFrame(const engine::sdl::OffscreenCanvas& canvas, int level, int width, int height) {
  const char* dir = std::getenv("STICKSIEGE_RENDER_FRAMES");
  if (!dir || !*dir) return;
  const std::string name =
      "level" + std::to_string(level) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
  std::string error;
  if (!canvas.SavePng((std::filesystem::path(dir) / name).string(), error))
    std::fprintf(stderr, "render_bench: %s: %s\n", name.c_str(), error.c_str());
}

// A level's frame as the window would paint it at its busiest moment: the world and the interface
// composed, then painted. The game stands still while timed, so every round paints the same frame.
void PaintLevel(benchmark::State& state, int level, int width, int height) {
  bench::Game game;
  game.Engine().input.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  game.Load(level);
  AutoplayDriver driver(game.Engine());
  bench::StartBusiestMoment(driver);
  engine::sdl::OffscreenCanvas canvas(width, height);
  if (!canvas.Ok() || !canvas.HasText()) {
    state.SkipWithError((canvas.Error() + canvas.TextError()).c_str());
    return;
  }
  engine::sdl::FrameComposer composer;
  engine::DrawList list;
  const engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
  composer.Compose(game.Engine(), &game.Ui(), size, list);
  canvas.Paint(list);
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for ([[maybe_unused]] auto _ : state) {
    composer.Compose(game.Engine(), &game.Ui(), size, list);
    canvas.Paint(list);
    benchmark::ClobberMemory();
  }
  const std::size_t triangles = list.Indices().size() / 3;
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["allocations/frame"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                                        static_cast<double>(state.iterations());
  state.SetLabel("level " + std::to_string(level));
  Report(state);
  SaveFrame(canvas, level, width, height);
}

// The busiest level of all: the goals are 120 frames per second at 1920×1080, 200 at 1280×720.
void PaintBusiestLevel(benchmark::State& state) {
  PaintLevel(state, bench::BusiestLevel().level, static_cast<int>(state.range(0)),
             static_cast<int>(state.range(1)));
}
BENCHMARK(PaintBusiestLevel)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond);

// The busiest level of each theme (in the levels' order), for the other landscapes' costs.
void PaintBusiestOfTheme(benchmark::State& state) {
  const std::vector<std::string> themes = bench::Themes();
  const auto theme = static_cast<std::size_t>(state.range(0));
  if (theme >= themes.size()) {
    state.SkipWithError("no such theme");
    return;
  }
  PaintLevel(state, bench::FindBusiestOfTheme(themes[theme]).level, static_cast<int>(state.range(1)),
             static_cast<int>(state.range(2)));
}
BENCHMARK(PaintBusiestOfTheme)
    ->ArgNames({"theme", "width", "height"})
    ->ArgsProduct({{0, 1, 2, 3}, {1280}, {720}})
    ->ArgsProduct({{0, 1, 2, 3}, {1920}, {1080}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
