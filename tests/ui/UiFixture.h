#pragma once
// A headless world with a screen canvas and the interface system, fingers fed as a player would,
// and helpers that read the interface's draw list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// Canvas units to pixels at the reference resolution.
inline engine::Vector2 Px(float x, float y) { return {960.f + x, 540.f - y}; }

// Writes every pointer event it takes as "<object>.<event>".
class PointerLog final : public engine::Component, public engine::PointerHandler {
 public:
  PointerLog(std::vector<std::string>& log, unsigned kinds = ALL_POINTER_EVENTS) : log_(log), kinds_(kinds) {}
  unsigned HandledEvents() const override { return kinds_; }
  void OnPointerDown(const engine::PointerEvent& e) override { Write("Down", e); }
  void OnPointerUp(const engine::PointerEvent& e) override { Write("Up", e); }
  void OnPointerClick(const engine::PointerEvent& e) override { Write("Click", e); }
  void OnBeginDrag(const engine::PointerEvent& e) override { Write("BeginDrag", e); }
  void OnDrag(const engine::PointerEvent& e) override { Write("Drag", e); }
  void OnEndDrag(const engine::PointerEvent& e) override { Write("EndDrag", e); }
  engine::Vector2 dragged{};  // sum of the drag deltas

 private:
  void Write(const char* what, const engine::PointerEvent& e) {
    log_.push_back(gameObject->name + "." + what);
    if (std::string(what) == "Drag") dragged += e.delta;
  }
  std::vector<std::string>& log_;
  unsigned kinds_;
};

class UiFixture : public ::testing::Test {
 protected:
  // At the reference resolution a canvas unit is a pixel and the canvas's origin is the screen's
  // centre: canvas (x, y) is pixel (960 + x, 540 - y).
  static constexpr engine::Vector2 SCREEN{1920.f, 1080.f};

  void SetUp() override {
    world.Engine().input.SetScreenSize(SCREEN);
    world.Load(1, [this](engine::Scene& scene) {
      canvas = scene.CreateObject("Canvas")->AddComponent<engine::Canvas>();
    });
    world.Engine().AddSystem(&ui);
  }
  void TearDown() override { world.Engine().RemoveSystem(&ui); }

  engine::Scene& Scene() { return world.Scene(); }
  engine::Transform* Root() { return canvas->transform; }

  // A fixed-size element centred at `center` (canvas units) of its parent.
  engine::RectTransform* Element(const char* name, engine::Transform* parent, engine::Vector2 center,
                                 engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(Scene(), name, parent ? parent : Root());
    rect->Place({0.5f, 0.5f}, center, size);
    return rect;
  }
  engine::Image* Box(const char* name, engine::Transform* parent, engine::Vector2 center,
                     engine::Vector2 size) {
    return Element(name, parent, center, size)->gameObject->AddComponent<engine::Image>();
  }
  // Wakes what was built since the last frame.
  void Ready() { Scene().FlushPending(); }

  // One frame each, as the fingers move between frames. Positions are pixels, origin top left.
  void Down(int finger, engine::Vector2 pixel) {
    world.Engine().input.TouchDown(finger, pixel);
    world.Frames(1);
  }
  void MoveTo(int finger, engine::Vector2 pixel) {
    world.Engine().input.TouchMove(finger, pixel);
    world.Frames(1);
  }
  void Up(int finger, engine::Vector2 pixel) {
    world.Engine().input.TouchUp(finger, pixel);
    world.Frames(1);
  }
  void Tap(engine::Vector2 pixel) {
    Down(engine::Input::MOUSE_FINGER, pixel);
    Up(engine::Input::MOUSE_FINGER, pixel);
  }

  const engine::DrawList& Draw(engine::Vector2 screen = SCREEN) {
    list.Clear();
    ui.Draw(Scene(), screen, list);
    return list;
  }

  TestWorld world;
  engine::UiSystem ui;
  engine::Canvas* canvas = nullptr;
  engine::DrawList list;
  std::vector<std::string> log;
};
