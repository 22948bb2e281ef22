/*
 * Draws the level interface's small pictures from circles, polygons and lines in a space of about
 * [-1, 1] on each axis. The fixed pictures are built once, on the first call, inside a static
 * initialiser, and later calls return the same shared picture. The star and the quarter outline
 * depend on an argument, so each call builds a new one. Wheel and outline both take their angles
 * from QuarterStart and Arc, so a change there moves the two together. Shapes are added back to
 * front: a later one covers an earlier one.
 */
#include "content/level/LevelPictures.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Turns degrees into the radians std::cos and std::sin expect.
constexpr float DEGREES = std::numbers::pi_v<float> / 180.f;

Vector2 Polar(float radius, float degrees) {
  return {radius * std::cos(degrees * DEGREES), radius * std::sin(degrees * DEGREES)};
}

// The points of an arc from one angle to another (counter-clockwise), radius r.
std::vector<Vector2> Arc(float radius, float from, float to, int steps) {
  // Both ends are included, so the result has steps + 1 points: 24 steps over 90° give 25 points,
  // 3.75° apart. The count divides the span, so steps must be at least 1.
  std::vector<Vector2> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(Polar(radius, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
  return points;
}

// Quarter q covers the angles [90 - 90q, 180 - 90q]: quarter 1 is the upper right one.
float QuarterStart(int quarter) { return 90.f - 90.f * static_cast<float>(quarter); }

}  // namespace

engine::PictureRef LevelPictures::Star(Color color) {
  auto picture = std::make_shared<Picture>("Star");
  std::vector<Vector2> outline;
  outline.reserve(10);
  // Ten corners, 36° apart, start straight up at 90°. Even ones are tips at radius 1, odd ones
  // notches at 0.45: corner 0 is the top tip, corner 1 the notch at 126°.
  for (int i = 0; i < 10; ++i)
    outline.push_back(Polar(i % 2 == 0 ? 1.f : 0.45f, 90.f + 36.f * static_cast<float>(i)));
  picture->Polygon(outline, color);
  return picture;
}

engine::PictureRef LevelPictures::PrizeWheel() {
  static const engine::PictureRef WHEEL = [] {
    auto picture = std::make_shared<Picture>("PrizeWheel");
    const Color colors[] = {Color::Bytes(240, 190, 40), Color::Bytes(60, 170, 230), Color::Bytes(230, 90, 70),
                            Color::Bytes(110, 200, 90)};
    // The dark disc reaches 1 while the sectors stop at 0.94, which leaves a rim of 0.06.
    picture->Circle({0.f, 0.f}, 1.f, Color::Bytes(60, 40, 30));
    for (int q = 1; q <= 4; ++q) {
      // The centre comes first, then the arc, so the polygon is a pie slice. Quarter 2 starts at
      // 90 - 180 = -90° and ends at 0°, the lower right.
      std::vector<Vector2> sector{{0.f, 0.f}};
      for (const Vector2& p : Arc(0.94f, QuarterStart(q), QuarterStart(q) + 90.f, 24)) sector.push_back(p);
      picture->Polygon(sector, colors[q - 1]);
    }
    // The spokes lie on the seams between the sectors and are drawn after them; the hub then
    // covers the point where they meet.
    for (int q = 0; q < 4; ++q)
      picture->Line({0.f, 0.f}, Polar(0.94f, 90.f * static_cast<float>(q)), 0.03f, Color::Bytes(60, 40, 30));
    picture->Circle({0.f, 0.f}, 0.12f, Color::Bytes(250, 240, 220));
    return picture;
  }();
  return WHEEL;
}

engine::PictureRef LevelPictures::QuarterBorder(int quarter) {
  auto picture = std::make_shared<Picture>("QuarterBorder");
  // Starts and ends at the centre, so the line runs along both straight sides as well as the arc.
  // The arc's radius of 0.92 keeps it just inside the coloured sector.
  std::vector<Vector2> outline{{0.f, 0.f}};
  for (const Vector2& p : Arc(0.92f, QuarterStart(quarter), QuarterStart(quarter) + 90.f, 24))
    outline.push_back(p);
  outline.push_back({0.f, 0.f});
  picture->Polyline(outline, 0.07f, Color::Bytes(255, 255, 255));
  // The whole wheel's box, so the outline sits where its quarter is when fitted like the wheel.
  picture->Circle({-1.f, -1.f}, 0.001f, Color::Clear());
  picture->Circle({1.f, 1.f}, 0.001f, Color::Clear());
  return picture;
}

engine::PictureRef LevelPictures::PrizeArrow() {
  static const engine::PictureRef ARROW = [] {
    auto picture = std::make_shared<Picture>("PrizeArrow");
    // The tip is at y = -1. The disc above is centred at 0.45 with radius 0.55, so its top ends
    // exactly at y = 1.
    picture->Polygon({{0.f, -1.f}, {0.7f, 0.4f}, {-0.7f, 0.4f}}, Color::Bytes(250, 250, 250));
    picture->Circle({0.f, 0.45f}, 0.55f, Color::Bytes(250, 250, 250));
    picture->Circle({0.f, 0.45f}, 0.3f, Color::Bytes(230, 60, 60));
    return picture;
  }();
  return ARROW;
}

engine::PictureRef LevelPictures::PauseSign() {
  static const engine::PictureRef SIGN = [] {
    auto picture = std::make_shared<Picture>("PauseSign");
    picture->Rectangle({-0.4f, 0.f}, {0.45f, 1.8f}, Color::White());
    picture->Rectangle({0.4f, 0.f}, {0.45f, 1.8f}, Color::White());
    return picture;
  }();
  return SIGN;
}

engine::PictureRef LevelPictures::Coin() {
  static const engine::PictureRef COIN = [] {
    auto picture = std::make_shared<Picture>("Coin");
    picture->Circle({0.f, 0.f}, 1.f, Color::Bytes(200, 140, 20));
    picture->Circle({0.f, 0.f}, 0.8f, Color::Bytes(250, 200, 50));
    picture->Rectangle({0.f, 0.f}, {0.25f, 0.9f}, Color::Bytes(200, 140, 20));
    return picture;
  }();
  return COIN;
}

engine::PictureRef LevelPictures::Brain() {
  static const engine::PictureRef BRAIN = [] {
    auto picture = std::make_shared<Picture>("Brain");
    const Color pink = Color::Bytes(240, 150, 170);
    const Color fold = Color::Bytes(190, 90, 120);
    // Four overlapping discs of one pink merge into a single shape. The folds are added last, and
    // the middle one, from 0.85 to -0.6, stays inside the shape's 0.9 and -0.7.
    picture->Circle({-0.4f, 0.1f}, 0.6f, pink);
    picture->Circle({0.4f, 0.1f}, 0.6f, pink);
    picture->Circle({0.f, 0.35f}, 0.55f, pink);
    picture->Circle({0.f, -0.2f}, 0.5f, pink);
    picture->Line({0.f, 0.85f}, {0.f, -0.6f}, 0.08f, fold);
    picture->Polyline({{-0.75f, 0.2f}, {-0.45f, 0.4f}, {-0.25f, 0.15f}}, 0.07f, fold);
    picture->Polyline({{0.75f, 0.2f}, {0.45f, 0.4f}, {0.25f, 0.15f}}, 0.07f, fold);
    return picture;
  }();
  return BRAIN;
}

}  // namespace content
