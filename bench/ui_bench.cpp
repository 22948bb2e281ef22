// The interface of a busy home panel (a scrolling inventory grid of 60 cells with level labels,
// 24 buttons, 8 cool-down pies, 2 sliders, a joystick) drawn into a draw list, and one frame of a
// finger dragging the grid. Reports heap allocations per frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "backend/headless/DesktopPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// BuildPanel fills a scene with interface objects, Bench loads that scene into a headless engine
// and steps one frame, and two benchmarks then measure different parts of the work. UiDraw calls
// only the drawing of the interface system, while UiDragFrame runs whole engine frames with a
// touch held down. Both read the allocation counter before and after their timed loop and divide
// the difference by the frames they counted. Each call builds its own Bench, so no scroll position
// or draw list carries over between runs.
constexpr engine::Vector2 SCREEN{1280.f, 720.f};

// Puts a rectangle and an image on a new object under parent. Callers use the returned image to
// reach that object, to add a scroll view, button, slider or joystick to it or to hang children
// below it.
engine::Image* AddImage(engine::Scene& s, const char* name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, engine::Color color, float corner = 0.f) {
  engine::RectTransform* rect = engine::RectTransform::Create(s, name, parent);
  rect->Place(anchor, at, size);
  auto* image = rect->gameObject->AddComponent<engine::Image>(color);
  image->cornerRadius = corner;
  return image;
}

// The label is stretched over its parent instead of placed, so it needs no position or size of its
// own.
void AddLabel(engine::Scene& s, engine::Transform* parent, std::string text, float size) {
  engine::RectTransform* rect = engine::RectTransform::Create(s, "Text", parent);
  rect->Stretch();
  rect->gameObject->AddComponent<engine::Text>(std::move(text), size)->outline = true;
}

void BuildPanel(engine::Scene& s) {
  engine::Transform* root = s.CreateObject("Canvas")->AddComponent<engine::Canvas>()->transform;
  engine::Image* panel =
      AddImage(s, "Panel", root, {0.5f, 0.5f}, {}, {1700.f, 950.f}, engine::Color::Bytes(40, 40, 60), 30.f);

  engine::Image* view = AddImage(s, "Grid", panel->transform, {0.5f, 0.5f}, {300.f, -50.f}, {900.f, 700.f},
                                 engine::Color::Bytes(20, 20, 30));
  auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
  // Leaves only vertical dragging, the direction in which UiDragFrame moves its finger.
  scroll->horizontal = false;
  engine::RectTransform* content = engine::RectTransform::Create(s, "Content", view->transform);
  // The content is 1500 high in a view of 700, so there is something to scroll.
  content->Place({0.5f, 1.f}, {}, {900.f, 1500.f});
  scroll->SetContent(content);
  for (int i = 0; i < 60; ++i) {
    // Five columns and twelve rows, filled row by row: cell 7 is column 2, row 1 and lands at (0,
    // -210). The last row sits at -1410, still within the content's height of 1500.
    const int column = i % 5;
    const int row = i / 5;
    const engine::Vector2 at{-360.f + static_cast<float>(column) * 180.f,
                             -90.f - static_cast<float>(row) * 120.f};
    engine::Image* cell = AddImage(s, "Cell", content->transform, {0.5f, 1.f}, at, {160.f, 100.f},
                                   engine::Color::Bytes(90, 90, 110), 12.f);
    AddLabel(s, cell->transform, "+" + std::to_string(i % 10), 28.f);
  }

  for (int i = 0; i < 24; ++i) {
    // Three columns and eight rows: button 4 is column 1, row 1, at (-610, 270), and the last one
    // is at (-440, -390).
    const int column = i % 3;
    const int row = i / 3;
    const engine::Vector2 at{-780.f + static_cast<float>(column) * 170.f,
                             380.f - static_cast<float>(row) * 110.f};
    engine::Image* face = AddImage(s, "Button", panel->transform, {0.5f, 0.5f}, at, {160.f, 90.f},
                                   engine::Color::Bytes(60, 140, 220), 20.f);
    face->gameObject->AddComponent<engine::Button>();
    AddLabel(s, face->transform, "UPGRADE", 30.f);
  }
  for (int i = 0; i < 8; ++i) {
    engine::Image* pie =
        AddImage(s, "Cooldown", root, {1.f, 0.f}, {-80.f - static_cast<float>(i) * 130.f, 80.f},
                 {110.f, 110.f}, engine::Color::Bytes(0, 0, 0, 150), 55.f);
    pie->fillMethod = engine::FillMethod::RADIAL_360;
    pie->fillOrigin = engine::FillOrigin::TOP;
    // The amounts run from 0.1 to 0.8, so no pie is empty or full and each one draws a partial
    // circle.
    pie->SetFillAmount(0.1f + 0.1f * static_cast<float>(i));
  }
  for (int i = 0; i < 2; ++i) {
    engine::Image* track =
        AddImage(s, "Slider", panel->transform, {0.5f, 0.f}, {-400.f, 60.f + 60.f * static_cast<float>(i)},
                 {500.f, 30.f}, engine::Color::Bytes(30, 30, 30), 15.f);
    auto* slider = track->gameObject->AddComponent<engine::Slider>();
    slider->fillRect =
        AddImage(s, "Fill", track->transform, {0.f, 0.f}, {}, {}, engine::Color::Bytes(90, 200, 90), 15.f)
            ->GetRectTransform();
    slider->fillRect->Stretch();
    // The value is set last, once the slider has its fill rectangle.
    slider->SetValue(0.6f);
  }
  engine::Image* stick = AddImage(s, "Joystick", root, {0.f, 0.f}, {250.f, 250.f}, {300.f, 300.f},
                                  engine::Color::Bytes(255, 255, 255, 60), 150.f);
  stick->gameObject->AddComponent<engine::Joystick>()->handle =
      AddImage(s, "Handle", stick->transform, {0.5f, 0.5f}, {}, {120.f, 120.f}, engine::Color::White(), 60.f)
          ->GetRectTransform();
}

// The engine is constructed with the platform and the log. Members are initialised in the order of
// their declaration, so both must stay declared above eng.
struct Bench {
  Bench() : platform(std::filesystem::temp_directory_path() / "sticksiege-bench"), eng(platform, log) {
    // The screen size is set before the scene is loaded and the first frame runs, so neither works
    // with another size.
    eng.input.SetScreenSize(SCREEN);
    eng.sceneManager.Register(1, "Panel", BuildPanel);
    eng.sceneManager.LoadSceneImmediately(1);
    eng.AddSystem(&ui);
    // One frame before any measurement keeps the work of the scene's first frame out of the
    // timings.
    eng.Frame(1.f / 60.f);
  }
  engine::DesktopPlatform platform;
  engine::Log log;
  engine::Engine eng;
  engine::UiSystem ui;
  engine::DrawList list;
};

void UiDraw(benchmark::State& state) {
  Bench b;
  // Ten draws outside the timing, so that what only the first draws allocate does not count as a
  // cost of every frame.
  for (int i = 0; i < 10; ++i) {
    b.list.Clear();
    b.ui.Draw(*b.eng.ActiveScene(), SCREEN, b.list);
  }
  const auto before = bench::AllocationCount();
  std::int64_t frames = 0;
  for ([[maybe_unused]] auto _ : state) {
    b.list.Clear();
    b.ui.Draw(*b.eng.ActiveScene(), SCREEN, b.list);
    ++frames;
  }
  // Three indices make a triangle. The list was cleared before each draw, so this is the count of
  // one frame and not a sum.
  const std::size_t triangles = b.list.Indices().size() / 3;
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

void UiDragFrame(benchmark::State& state) {
  Bench b;
  // A finger on the grid, moving up and down: routing, ray casts and the scroll view each frame.
  const engine::Vector2 start{840.f, 400.f};
  // The touch goes down once and is never lifted, so every timed frame continues the same drag.
  b.eng.input.TouchDown(1, start);
  b.eng.Frame(1.f / 60.f);
  std::int64_t frames = 0;
  // Read after the frame that handles the press, so its allocations are not counted.
  const auto before = bench::AllocationCount();
  for ([[maybe_unused]] auto _ : state) {
    // The finger climbs by 5 a frame, from 300 at frame 0 to 495 at frame 39, and is back at 300
    // at frame 40. It therefore moves in every frame, however long the benchmark runs.
    const float y = start.y + static_cast<float>((frames % 40) - 20) * 5.f;
    b.eng.input.TouchMove(1, {start.x, y});
    b.eng.Frame(1.f / 60.f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(UiDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiDragFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
