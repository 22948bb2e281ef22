#pragma once
// A headless world with a camera, and helpers that read a draw list the way a screen shows it.

#include <algorithm>
#include <vector>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

class RenderFixture : public ::testing::Test {
 protected:
  // A 1000×1000 screen and a camera at the origin showing 10 units: 100 pixels per unit, the
  // world's origin at pixel (500, 500).
  static constexpr engine::Vector2 SCREEN{1000.f, 1000.f};

  void SetUp() override {
    world.Load(1, [this](engine::Scene& scene) {
      engine::GameObject* cameraObject = scene.CreateObject("Camera");
      cameraObject->tag = engine::Camera::MAIN_CAMERA_TAG;
      camera = cameraObject->AddComponent<engine::Camera>(5.f);
    });
  }

  engine::SpriteRenderer* AddSprite(const char* name, engine::PictureRef picture, engine::Vector2 at = {},
                                    int order = 0) {
    engine::GameObject* object = world.Scene().CreateObject(name);
    object->transform->SetPosition(at);
    return object->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  }

  // Runs one frame, as the game loop does, then draws it.
  const engine::DrawList& Draw() {
    world.Frames(1);
    list.Clear();
    renderer.Draw(world.Engine(), SCREEN, list);
    return list;
  }

  // The colours of the drawn triangles in painting order, runs of one colour merged.
  std::vector<engine::Color> PaintedColours() const {
    std::vector<engine::Color> out;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
      const engine::Color c = list.Vertices()[list.Indices()[i]].color;
      if (out.empty() || !(out.back() == c)) out.push_back(c);
    }
    return out;
  }

  struct Box {
    engine::Vector2 min{1e30f, 1e30f};
    engine::Vector2 max{-1e30f, -1e30f};
  };
  Box Bounds() const {
    Box box;
    for (const auto& v : list.Vertices()) {
      box.min = {std::min(box.min.x, v.position.x), std::min(box.min.y, v.position.y)};
      box.max = {std::max(box.max.x, v.position.x), std::max(box.max.y, v.position.y)};
    }
    return box;
  }
  // Total area of the triangles, in square pixels.
  float CoveredArea() const {
    float area = 0.f;
    for (std::size_t i = 0; i + 2 < list.Indices().size(); i += 3) {
      const engine::Vector2 a = list.Vertices()[list.Indices()[i]].position;
      const engine::Vector2 b = list.Vertices()[list.Indices()[i + 1]].position;
      const engine::Vector2 c = list.Vertices()[list.Indices()[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
  }
  // Whether some triangle covers the pixel centre p.
  bool Covers(engine::Vector2 p) const {
    for (std::size_t i = 0; i + 2 < list.Indices().size(); i += 3) {
      const engine::Vector2 a = list.Vertices()[list.Indices()[i]].position;
      const engine::Vector2 b = list.Vertices()[list.Indices()[i + 1]].position;
      const engine::Vector2 c = list.Vertices()[list.Indices()[i + 2]].position;
      const auto side = [](engine::Vector2 o, engine::Vector2 u, engine::Vector2 q) {
        return (u.x - o.x) * (q.y - o.y) - (u.y - o.y) * (q.x - o.x);
      };
      const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
      const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
      const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
      if (!(hasNeg && hasPos)) return true;
    }
    return false;
  }

  static engine::PictureRef Square(engine::Color color = engine::Color::White()) {
    auto p = std::make_shared<engine::Picture>("Square");
    p->Rectangle({0.f, 0.f}, {1.f, 1.f}, color);
    return p;
  }

  TestWorld world;
  engine::Camera* camera = nullptr;
  engine::WorldRenderer renderer;
  engine::DrawList list;
};
