#include "content/pictures/DemoPictures.h"

#include <cmath>
#include <memory>
#include <vector>

namespace content {

engine::PictureRef DemoPictures::Ground(float width, float depth) {
  auto p = std::make_shared<engine::Picture>("Ground");
  const float grass = 0.18f;
  p->Rectangle({0.f, -depth * 0.5f}, {width, depth}, engine::Color::Bytes(112, 84, 58));
  p->Rectangle({0.f, -grass * 0.5f}, {width, grass}, engine::Color::Bytes(86, 160, 70));
  // Pebbles in the earth, placed by a fixed pattern so every run looks the same.
  for (int i = 0; i < 24; ++i) {
    const float x = -width * 0.5f + (static_cast<float>(i) + 0.5f) * width / 24.f;
    const float y = -0.6f + 0.25f * std::sin(static_cast<float>(i) * 2.3f);
    p->Circle({x, y}, 0.05f + 0.03f * static_cast<float>(i % 3), engine::Color::Bytes(92, 68, 46));
  }
  return p;
}

engine::PictureRef DemoPictures::Crate(float side) {
  auto p = std::make_shared<engine::Picture>("Crate");
  const engine::Color dark = engine::Color::Bytes(120, 78, 40);
  const engine::Color light = engine::Color::Bytes(196, 142, 78);
  const float border = side * 0.12f;
  const float h = side * 0.5f - border * 0.5f;
  p->RoundedRect({0.f, 0.f}, {side, side}, side * 0.08f, dark);
  p->Rectangle({0.f, 0.f}, {side - 2.f * border, side - 2.f * border}, light);
  p->Line({-h, -h}, {h, h}, border * 0.8f, dark);
  return p;
}

engine::PictureRef DemoPictures::Sun() {
  auto p = std::make_shared<engine::Picture>("Sun");
  const engine::Color glow = engine::Color::Bytes(255, 244, 190);
  p->Circle({0.f, 0.f}, 1.1f, glow);
  p->Circle({0.f, 0.f}, 0.8f, engine::Color::Bytes(255, 220, 90));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * engine::PI / 6.f;
    const engine::Vector2 d{std::cos(a), std::sin(a)};
    p->Line(d * 1.25f, d * 1.55f, 0.08f, engine::Color::Bytes(255, 220, 90));
  }
  return p;
}

engine::PictureRef DemoPictures::Hills(float width) {
  auto p = std::make_shared<engine::Picture>("Hills");
  // One outline along the hill tops and back along the base: a concave polygon.
  std::vector<engine::Vector2> outline;
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    const float x = -width * 0.5f + width * static_cast<float>(i) / steps;
    const float y = 1.2f + 0.7f * std::sin(x * 0.55f) + 0.35f * std::sin(x * 1.7f + 1.f);
    outline.push_back({x, y});
  }
  outline.push_back({width * 0.5f, 0.f});
  outline.push_back({-width * 0.5f, 0.f});
  // Listed left to right along the top, so the outline runs clockwise; the cutter takes either way.
  p->Polygon(std::move(outline), engine::Color::Bytes(120, 170, 120));
  return p;
}

}  // namespace content
