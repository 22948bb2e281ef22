/*
 * Draws the pig's body, its legs and the whole and broken egg as separate pictures, so that they
 * can be moved independently. Body and Leg measure in shares of the pig's length and share the hip
 * height LEG_SHARE, which makes the legs fit under the body. Egg and EggHalf both trace EggPoint
 * with the same radius, so the halves match the egg they replace.
 */
#include "content/collectables/PigPictures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/collectables/CompanionDefs.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Scales the colour and keeps its opacity; factors below 1 darken.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The loop stops one step short of the full turn, so the first point is not repeated: 24 steps end
// at 345 degrees.
std::vector<Vector2> Ellipse(Vector2 center, Vector2 radii, int steps = 24) {
  std::vector<Vector2> points;
  for (int i = 0; i < steps; ++i) {
    const float a = 2.f * engine::PI * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
  }
  return points;
}

// The outline of an egg: rounder at the bottom, pointed at the top.
Vector2 EggPoint(float radius, float degrees) {
  const float a = degrees * engine::DEG_TO_RAD;
  // The stretch changes where the sine is zero, so the two curves meet without a step. The egg
  // reaches 1.25 radii up, 1 down and 0.82 to either side; its origin is therefore the widest
  // level and not the middle of its height.
  const float top = std::sin(a) > 0.f ? 1.25f : 1.f;
  return {radius * 0.82f * std::cos(a), radius * top * std::sin(a)};
}

}  // namespace

engine::PictureRef PigPictures::Body(const PigDef& def) {
  auto picture = std::make_shared<Picture>("Pig");
  Picture& p = *picture;
  const float l = def.length;
  const float hip = l * LEG_SHARE;
  // For a length of 1 the hips are at 0.3 and the trunk's centre at 0.5. With a half height of
  // 0.24 the belly hangs to 0.26, below the hips, so the tops of the legs overlap the trunk.
  const Vector2 center{0.f, hip + l * 0.2f};
  // Tail first, behind the body.
  p.Polyline({{l * 0.45f, center.y + l * 0.05f},
              {l * 0.58f, center.y + l * 0.12f},
              {l * 0.55f, center.y + l * 0.2f},
              {l * 0.5f, center.y + l * 0.14f},
              {l * 0.6f, center.y + l * 0.08f}},
             l * 0.035f, def.dark);
  p.Polygon(Ellipse(center, {l * 0.48f, l * 0.24f}), def.body);
  // The head, to the left, with its ear, eye and snout.
  const Vector2 head{-l * 0.42f, center.y + l * 0.08f};
  p.Circle(head, l * 0.2f, def.body);
  p.Polygon({head + Vector2{l * 0.02f, l * 0.14f}, head + Vector2{l * 0.14f, l * 0.3f},
             head + Vector2{l * 0.16f, l * 0.1f}},
            def.dark);
  p.Circle(head + Vector2{-l * 0.06f, l * 0.06f}, l * 0.03f, Color::Bytes(30, 20, 25));
  const Vector2 snout = head + Vector2{-l * 0.2f, -l * 0.04f};
  p.Polygon(Ellipse(snout, {l * 0.07f, l * 0.09f}), Shade(def.body, 0.92f));
  p.Circle(snout + Vector2{-l * 0.015f, l * 0.03f}, l * 0.018f, def.dark);
  p.Circle(snout + Vector2{-l * 0.015f, -l * 0.03f}, l * 0.018f, def.dark);
  // A strap that holds the egg on its back.
  p.Line({-l * 0.08f, center.y + l * 0.2f}, {l * 0.12f, center.y + l * 0.22f}, l * 0.05f,
         Color::Bytes(140, 90, 50));
  return picture;
}

engine::PictureRef PigPictures::Leg(const PigDef& def, bool far) {
  auto picture = std::make_shared<Picture>(far ? "PigLegFar" : "PigLegNear");
  const float l = def.length;
  const Color color = far ? def.dark : Shade(def.body, 0.95f);
  const float hip = l * LEG_SHARE;
  // The hip is at the origin so that rotating the leg's object swings it from the hip.
  picture->Line({0.f, 0.f}, {0.f, -hip + l * 0.05f}, l * 0.1f, color);
  picture->Line({-l * 0.01f, -hip + l * 0.04f}, {l * 0.01f, -hip + l * 0.04f}, l * 0.1f,
                Color::Bytes(90, 60, 60));
  return picture;
}

engine::PictureRef PigPictures::Egg(const PigDef& def) {
  auto picture = std::make_shared<Picture>("Egg");
  const float r = def.eggRadius;
  std::vector<Vector2> outline;
  outline.reserve(32);
  // The same curve as the halves use, but without its end point, since 360 degrees would repeat 0.
  for (int i = 0; i < 32; ++i) outline.push_back(EggPoint(r, 360.f * static_cast<float>(i) / 32.f));
  picture->Polygon(outline, def.eggShell);
  picture->Circle({-r * 0.3f, r * 0.35f}, r * 0.14f, def.eggSpots);
  picture->Circle({r * 0.3f, r * 0.05f}, r * 0.18f, def.eggSpots);
  picture->Circle({-r * 0.2f, -r * 0.45f}, r * 0.12f, def.eggSpots);
  picture->Circle({r * 0.1f, r * 0.75f}, r * 0.09f, def.eggSpots);
  picture->Circle({-r * 0.45f, r * 0.0f}, r * 0.07f, Color::Bytes(255, 255, 255, 200));
  return picture;
}

engine::PictureRef PigPictures::EggHalf(const PigDef& def, bool upper) {
  auto picture = std::make_shared<Picture>(upper ? "BrokenUpperEgg" : "BrokenLowerEgg");
  const float r = def.eggRadius;
  std::vector<Vector2> outline;
  // The round part, counter-clockwise from the right end of the break.
  const float from = upper ? 0.f : 180.f;
  // Both ends are included here, 17 points in all, because the arc is open: the upper half runs
  // from right over the top to left, the lower from left under the bottom to right.
  for (int i = 0; i <= 16; ++i) outline.push_back(EggPoint(r, from + 180.f * static_cast<float>(i) / 16.f));
  // Back along the zigzag of the break.
  const float w = r * 0.82f;
  const float tooth = r * 0.12f * (upper ? -1.f : 1.f);
  // Continues from where the arc ended, in sixths of the width. Steps 0 and 6 are left out because
  // the arc already has those corners. For the upper half, step 1 is at -2/3 of w and 0.12 radii
  // below the break, step 2 at -1/3 and on it; the lower half runs the other way with its teeth
  // pointing up.
  for (int i = 1; i < 6; ++i) {
    const float x =
        upper ? -w + 2.f * w * static_cast<float>(i) / 6.f : w - 2.f * w * static_cast<float>(i) / 6.f;
    outline.push_back({x, i % 2 == 1 ? tooth : 0.f});
  }
  picture->Polygon(outline, def.eggShell);
  picture->Circle({r * 0.25f, upper ? r * 0.45f : -r * 0.45f}, r * 0.14f, def.eggSpots);
  return picture;
}

}  // namespace content
