/*
 * Draws the grenade, the mine and the parts of the SUV from simple shapes. Measures are fractions
 * of the sizes in the ability's definition, so a changed radius or height scales the whole drawing
 * with it. Shapes are added from back to front, which makes the order of the calls part of the
 * picture. Parts that move on their own, such as the wheel, the gun and the spark, are separate
 * pictures around their own origin. Two small helpers supply the curved outlines and the lighter
 * or darker tints.
 */
#include "content/abilities/AbilityPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Scales the three colour channels and leaves alpha alone. A factor above 1 lightens: a green of
// 96 times 1.35 becomes about 130. Nothing is clamped here, so a bright colour with a large factor
// can pass the full value.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// An ellipse outline, counter-clockwise, from degrees `from` to `to`.
std::vector<Vector2> Arc(Vector2 center, Vector2 radii, float from, float to, int steps) {
  // Both ends are included, so the result has steps + 1 points: 0 to 180 degrees in 12 steps gives
  // 13 points, 15 degrees apart. The step count must be above 0, as it is the divisor below.
  std::vector<Vector2> points;
  points.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * engine::DEG_TO_RAD;
    points.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
  }
  return points;
}

// A full turn in 28 steps gives 29 points, and the last falls on the first. Dropping it leaves 28
// distinct corners for the polygon.
std::vector<Vector2> Ellipse(Vector2 center, Vector2 radii) {
  std::vector<Vector2> points = Arc(center, radii, 0.f, 360.f, 28);
  points.pop_back();
  return points;
}

}  // namespace

engine::PictureRef AbilityPictures::Grenade(const GrenadeDef& def) {
  auto p = std::make_shared<Picture>("Grenade");
  const float r = def.radius;
  // The shell's centre sits a little low, so it reaches from -1.13 r to 0.97 r and leaves room for
  // the fuse head at the top.
  p->Polygon(Ellipse({0.f, -r * 0.08f}, {r * 0.92f, r * 1.05f}), def.bodyColor);
  // The segments of the shell.
  for (const float y : {-r * 0.45f, 0.f, r * 0.45f}) {
    // Half the shell's width at height y, from the ellipse equation; 1.1 stands for the vertical
    // radius 1.05 squared. At y = 0.45 r the distance from the shell's centre is 0.53 r, which
    // gives about 0.79 r, and the band ends at 0.73 r, inside the outline. The max keeps the root
    // from a negative number if a band is moved past the shell's edge.
    const float half =
        r * 0.92f * std::sqrt(std::max(0.f, 1.f - (y + r * 0.08f) * (y + r * 0.08f) / (r * r * 1.1f)));
    p->Line({-half * 0.92f, y}, {half * 0.92f, y}, r * 0.12f, def.bandColor);
  }
  p->Line({0.f, -r * 0.95f}, {0.f, r * 0.8f}, r * 0.12f, def.bandColor);
  p->Polygon(Ellipse({-r * 0.3f, r * 0.35f}, {r * 0.18f, r * 0.28f}), Shade(def.bodyColor, 1.35f));
  // The fuse head, its lever and the pin's ring.
  p->RoundedRect({0.f, r * 1.05f}, {r * 0.7f, r * 0.4f}, r * 0.08f, def.leverColor);
  p->Polyline({{r * 0.3f, r * 1.15f}, {r * 0.75f, r * 0.9f}, {r * 0.85f, r * 0.2f}}, r * 0.14f,
              def.leverColor);
  p->Ring({-r * 0.45f, r * 1.15f}, r * 0.2f, r * 0.07f, Shade(def.leverColor, 0.8f));
  return p;
}

engine::PictureRef AbilityPictures::GrenadeSpark(const GrenadeDef& def) {
  auto p = std::make_shared<Picture>("GrenadeSpark");
  const float r = def.radius * 0.35f;
  for (int i = 0; i < 6; ++i) {
    // Six rays 60 degrees apart go evenly round the circle. The pale disc is drawn afterwards to
    // cover the point where they meet.
    const float a = static_cast<float>(i) * 60.f * engine::DEG_TO_RAD;
    p->Line({0.f, 0.f}, {r * std::cos(a), r * std::sin(a)}, r * 0.3f, def.sparkColor);
  }
  p->Circle({0.f, 0.f}, r * 0.35f, Color::Bytes(255, 250, 220));
  return p;
}

engine::PictureRef AbilityPictures::Mine(const MineDef& def) {
  auto p = std::make_shared<Picture>("Mine");
  const float w = def.size.x;
  const float h = def.size.y;
  // The drawing is centred on the origin, so it fills the same height as a box of this size around
  // it. The dome's centre is 0.4 h above the base and its radius 0.6 h, which puts its top at
  // exactly h.
  const float base = -h * 0.5f;
  // The dome over a flat base, with a rim between them.
  p->Polygon(Arc({0.f, base + h * 0.4f}, {w * 0.42f, h * 0.6f}, 0.f, 180.f, 16), def.bodyColor);
  // The slab covers the lowest 0.44 h at full width. It is drawn after the dome, whose flat edge
  // at 0.4 h it hides.
  p->RoundedRect({0.f, base + h * 0.22f}, {w, h * 0.44f}, h * 0.12f, Shade(def.bodyColor, 0.8f));
  p->Line({-w * 0.48f, base + h * 0.42f}, {w * 0.48f, base + h * 0.42f}, h * 0.1f, def.rimColor);
  for (const float x : {-w * 0.3f, -w * 0.1f, w * 0.1f, w * 0.3f}) {
    p->Circle({x, base + h * 0.2f}, h * 0.05f, def.rimColor);
  }
  return p;
}

engine::PictureRef AbilityPictures::MineLight(const MineDef& def) {
  auto p = std::make_shared<Picture>("MineLight");
  const float r = def.size.y * 0.16f;
  // The halo goes under the lamp and reaches 1.8 times as far. It takes the light's colour but has
  // its own alpha of 0.3.
  p->Circle({0.f, 0.f}, r * 1.8f, {def.lightColor.r, def.lightColor.g, def.lightColor.b, 0.3f});
  p->Circle({0.f, 0.f}, r, def.lightColor);
  return p;
}

engine::PictureRef AbilityPictures::Shadow(float width, float alpha) {
  auto p = std::make_shared<Picture>("AbilityShadow");
  // The radii are half the width and 0.08 of it, so a shadow 1 unit wide is 0.16 high.
  p->Polygon(Ellipse({0.f, 0.f}, {width * 0.5f, width * 0.08f}), {0.f, 0.f, 0.f, alpha});
  return p;
}

engine::PictureRef AbilityPictures::SUVHull(const SUVDef& def) {
  auto p = std::make_shared<Picture>("SUVHull");
  const float half = def.length * 0.5f;
  // Heights count from the ground. With the default wheel radius 0.38 and height 1.1, the hull's
  // underside is at 0.266, the hood at 0.985 and the deck at 1.205. The underside lies below the
  // axles, so the hull overlaps the upper part of the wheels.
  const float bottom = def.wheelRadius * 0.7f;
  const float top = def.wheelRadius + def.height * 0.75f;
  const float hood = def.wheelRadius + def.height * 0.55f;
  // The armoured hull: a sloped nose, a flat deck and an upright back.
  p->Polygon({{-half, bottom},
              {half * 0.92f, bottom},
              {half, bottom + (hood - bottom) * 0.45f},
              {half * 0.9f, hood},
              {half * 0.35f, hood},
              {half * 0.1f, top},
              {-half * 0.95f, top},
              {-half, top - def.height * 0.1f}},
             def.bodyColor);
  // Plates, the driver's window slit, the bumper, the lamp and the exhaust.
  p->RoundedRect({-half * 0.45f, bottom + (top - bottom) * 0.45f}, {half * 0.8f, (top - bottom) * 0.42f},
                 def.height * 0.05f, def.plateColor);
  p->RoundedRect({half * 0.55f, bottom + (hood - bottom) * 0.5f}, {half * 0.5f, (hood - bottom) * 0.42f},
                 def.height * 0.05f, def.plateColor);
  p->Polygon({{half * 0.12f, top - def.height * 0.06f},
              {half * 0.3f, hood + def.height * 0.05f},
              {half * 0.42f, hood + def.height * 0.05f},
              {half * 0.25f, top - def.height * 0.06f}},
             def.windowColor);
  p->RoundedRect({half * 0.98f, bottom + def.height * 0.05f}, {def.length * 0.06f, def.height * 0.18f},
                 def.height * 0.04f, Shade(def.plateColor, 0.7f));
  p->Circle({half * 0.93f, hood - def.height * 0.12f}, def.height * 0.07f, Color::Bytes(255, 235, 170));
  // The exhaust starts behind the hull's back edge and the bumper passes its front, so the picture
  // is somewhat longer than the length in the definition.
  p->Line({-half * 1.02f, bottom + def.height * 0.1f}, {-half * 1.1f, bottom + def.height * 0.1f},
          def.height * 0.08f, Shade(def.plateColor, 0.6f));
  // Rivets along the deck.
  for (int i = 0; i < 6; ++i) {
    // The six rivets run from -0.85 of the half length to 0, which keeps them on the flat deck;
    // that ends at 0.1, where the slope to the hood begins.
    const float x = -half * 0.85f + static_cast<float>(i) * half * 0.17f;
    p->Circle({x, top - def.height * 0.12f}, def.height * 0.025f, Shade(def.bodyColor, 1.3f));
  }
  // The wheel arches.
  for (const float x : {-def.wheelBase * 0.5f, def.wheelBase * 0.5f}) {
    // Each arch is a half ellipse around the axle, 1.2 times the wheel's radius wide, so a dark
    // gap shows round the wheel. The wheel is its own picture and has to be placed at this same
    // point, half the wheel base from the middle and one wheel radius up.
    p->Polygon(Arc({x, def.wheelRadius}, {def.wheelRadius * 1.2f, def.wheelRadius * 1.15f}, 0.f, 180.f, 12),
               Shade(def.plateColor, 0.55f));
  }
  return p;
}

engine::PictureRef AbilityPictures::SUVWheel(const SUVDef& def) {
  auto p = std::make_shared<Picture>("SUVWheel");
  const float r = def.wheelRadius;
  p->Circle({0.f, 0.f}, r, def.tireColor);
  p->Ring({0.f, 0.f}, r * 0.85f, r * 0.08f, Shade(def.tireColor, 1.8f));
  p->Circle({0.f, 0.f}, r * 0.5f, Shade(def.hubColor, 0.7f));
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * 120.f * engine::DEG_TO_RAD;
    // The spokes end at 0.45 r, just inside the hub disc of 0.5 r. The small cap drawn next covers
    // their joint.
    p->Line({0.f, 0.f}, {r * 0.45f * std::cos(a), r * 0.45f * std::sin(a)}, r * 0.12f, def.hubColor);
  }
  p->Circle({0.f, 0.f}, r * 0.14f, def.hubColor);
  return p;
}

engine::PictureRef AbilityPictures::SUVGun(const SUVDef& def) {
  auto p = std::make_shared<Picture>("SUVGun");
  const float h = def.height;
  p->Line({0.f, 0.f}, {0.f, h * 0.4f}, h * 0.08f, def.gunColor);
  p->RoundedRect({h * 0.1f, h * 0.45f}, {h * 0.45f, h * 0.2f}, h * 0.04f, def.gunColor);
  p->Line({h * 0.3f, h * 0.48f}, {h * 1.1f, h * 0.48f}, h * 0.07f, def.gunColor);
  // The muzzle overlaps the barrel's last stretch and goes slightly past it; being thicker and
  // lighter, it reads as a separate piece.
  p->Line({h * 1.0f, h * 0.48f}, {h * 1.15f, h * 0.48f}, h * 0.11f, Shade(def.gunColor, 1.4f));
  p->Polygon(
      {{-h * 0.12f, h * 0.38f}, {h * 0.02f, h * 0.38f}, {-h * 0.02f, h * 0.2f}, {-h * 0.16f, h * 0.22f}},
      def.gunColor);
  return p;
}

engine::PictureRef AbilityPictures::BoardingArrow(const SUVDef& def) {
  auto p = std::make_shared<Picture>("BoardingArrow");
  const float s = def.height * 0.5f;
  const Color edge = Shade(def.arrowColor, 0.6f);
  p->Polygon({{0.f, 0.f}, {s * 0.5f, s * 0.55f}, {-s * 0.5f, s * 0.55f}}, edge);
  p->Line({0.f, s * 0.5f}, {0.f, s * 1.2f}, s * 0.34f, edge);
  // The same arrow again, slightly smaller, over the darker one. The shaft is 0.22 s wide on 0.34
  // s, which leaves a rim of 0.06 s on each side.
  p->Polygon({{0.f, s * 0.08f}, {s * 0.4f, s * 0.5f}, {-s * 0.4f, s * 0.5f}}, def.arrowColor);
  p->Line({0.f, s * 0.5f}, {0.f, s * 1.15f}, s * 0.22f, def.arrowColor);
  return p;
}

}  // namespace content
