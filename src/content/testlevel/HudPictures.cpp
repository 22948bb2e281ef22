/*
 * Builds each icon as a new Picture from a few polygons, lines and circles placed around the
 * origin. Shapes added later lie over earlier ones, so the base shapes come first and the details
 * follow. The arrow and reload icons are plain white, while the coin and brain carry their own
 * colours.
 */
#include "content/testlevel/HudPictures.h"

#include <cmath>
#include <memory>
#include <vector>

namespace content {

using engine::Color;
using engine::Vector2;

engine::PictureRef HudPictures::Arrow(bool pointsRight) {
  auto p = std::make_shared<engine::Picture>(pointsRight ? "ArrowRight" : "ArrowLeft");
  // Mirrors the x coordinates: the tip lies at 0.35 for the right arrow and at -0.35 for the left
  // one.
  const float s = pointsRight ? 1.f : -1.f;
  p->Polygon({{-0.3f * s, -0.35f}, {0.35f * s, 0.f}, {-0.3f * s, 0.35f}}, Color::White());
  return p;
}

engine::PictureRef HudPictures::Reload() {
  auto p = std::make_shared<engine::Picture>("Reload");
  std::vector<Vector2> arc;
  // Thirteen points from 40 to 320 degrees, about 23.3 degrees apart, leave an 80 degree gap in
  // the circle for the arrow head.
  for (int i = 0; i <= 12; ++i) {
    const float a = (40.f + 280.f * static_cast<float>(i) / 12.f) * engine::DEG_TO_RAD;
    arc.push_back({0.3f * std::cos(a), 0.3f * std::sin(a)});
  }
  p->Polyline(arc, 0.09f, Color::White());
  // The head is placed relative to the arc's last point, so it follows when the radius or the
  // angles change.
  const Vector2 tip = arc.back();
  p->Polygon({{tip.x - 0.13f, tip.y + 0.02f}, {tip.x + 0.1f, tip.y + 0.13f}, {tip.x + 0.06f, tip.y - 0.14f}},
             Color::White());
  return p;
}

engine::PictureRef HudPictures::Coin() {
  auto p = std::make_shared<engine::Picture>("Coin");
  p->Circle({0.f, 0.f}, 0.45f, Color::Bytes(240, 190, 40));
  p->Ring({0.f, 0.f}, 0.36f, 0.06f, Color::Bytes(200, 140, 20));
  p->Line({0.f, -0.18f}, {0.f, 0.18f}, 0.09f, Color::Bytes(200, 140, 20));
  return p;
}

engine::PictureRef HudPictures::Brain() {
  auto p = std::make_shared<engine::Picture>("Brain");
  const Color pink = Color::Bytes(240, 140, 170);
  const Color fold = Color::Bytes(190, 80, 120);
  p->Circle({-0.18f, 0.06f}, 0.26f, pink);
  p->Circle({0.18f, 0.06f}, 0.26f, pink);
  p->Circle({0.f, -0.1f}, 0.26f, pink);
  p->Line({0.f, 0.3f}, {0.f, -0.3f}, 0.05f, fold);
  p->Polyline({{-0.32f, 0.05f}, {-0.16f, 0.14f}, {-0.1f, -0.05f}}, 0.04f, fold);
  p->Polyline({{0.32f, 0.05f}, {0.16f, 0.14f}, {0.1f, -0.05f}}, 0.04f, fold);
  return p;
}

engine::PictureRef HudPictures::Circle(Color color) {
  auto p = std::make_shared<engine::Picture>("Circle");
  p->Circle({0.f, 0.f}, 0.5f, color);
  return p;
}

}  // namespace content
