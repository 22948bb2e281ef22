/*
 * Draws each landmark as flat shapes laid back to front, so that a later shape covers an earlier
 * one. Prop picks a drawing function by the prop's look, and each function takes every length as a
 * fraction of the height, so that one number scales the whole landmark. The big wheel comes as two
 * pictures: Prop draws its stand up from the foot, WheelRim draws the turning part about its own
 * origin, and WheelHubHeight tells where the two meet. Each call makes a new picture; nothing is
 * kept between calls.
 */
#include "content/scenery/PropPictures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/scenery/SceneryDefs.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

constexpr float TURN = 6.2831853f;

// Scales the colour by f and leaves alpha alone. The factors used here are all below 1, so they
// darken.
Color Shade(Color c, float f) {
  return {engine::Clamp01(c.r * f), engine::Clamp01(c.g * f), engine::Clamp01(c.b * f), c.a};
}

void Barn(Picture& p, const PropDef& d) {
  const float h = d.height;
  const float w = h * 1.2f;
  p.Rectangle({0.f, h * 0.3f}, {w, h * 0.6f}, d.color);
  // The roof starts at 0.58 h while the walls end at 0.6 h, so no gap shows between them. The hay
  // window spans 0.66 to 0.78 h and so lies on the roof, which has to be drawn first.
  p.Polygon({{-w * 0.58f, h * 0.58f}, {w * 0.58f, h * 0.58f}, {w * 0.3f, h}, {-w * 0.3f, h}},
            Shade(d.color, 0.7f));
  // The big door with its cross, and the hay window over it.
  p.Rectangle({0.f, h * 0.2f}, {w * 0.36f, h * 0.4f}, Shade(d.color, 0.8f));
  p.Line({-w * 0.18f, 0.f}, {w * 0.18f, h * 0.4f}, h * 0.035f, d.accent);
  p.Line({w * 0.18f, 0.f}, {-w * 0.18f, h * 0.4f}, h * 0.035f, d.accent);
  p.Rectangle({0.f, h * 0.72f}, {w * 0.16f, h * 0.12f}, d.accent);
}

void House(Picture& p, const PropDef& d) {
  const float h = d.height;
  const float w = h * 0.9f;
  p.Rectangle({0.f, h * 0.32f}, {w, h * 0.64f}, d.color);
  p.Polygon({{-w * 0.6f, h * 0.62f}, {w * 0.6f, h * 0.62f}, {0.f, h}}, Shade(d.color, 0.6f));
  // Its top is at 0.9 h + 0.1 h = h, level with the ridge, so the house stays height tall.
  p.Rectangle({w * 0.28f, h * 0.9f}, {w * 0.12f, h * 0.2f}, Shade(d.color, 0.5f));  // chimney
  // Windows in the accent colour: light from inside at dusk and at night.
  for (const float x : {-w * 0.25f, w * 0.25f}) p.Rectangle({x, h * 0.42f}, {w * 0.2f, h * 0.16f}, d.accent);
  p.Rectangle({0.f, h * 0.13f}, {w * 0.18f, h * 0.26f}, Shade(d.color, 0.55f));
}

void WaterTower(Picture& p, const PropDef& d) {
  const float h = d.height;
  const float legs = h * 0.6f;
  const float w = h * 0.42f;
  // The legs lean outwards: 0.4 w from the middle under the tank, 0.4 * 1.25 = 0.5 w at the foot.
  for (const float x : {-w * 0.4f, w * 0.4f}) p.Line({x * 1.25f, 0.f}, {x, legs}, h * 0.03f, d.accent);
  p.Line({-w * 0.48f, legs * 0.35f}, {w * 0.48f, legs * 0.7f}, h * 0.015f, d.accent);
  p.Line({w * 0.48f, legs * 0.35f}, {-w * 0.48f, legs * 0.7f}, h * 0.015f, d.accent);
  p.RoundedRect({0.f, legs + h * 0.15f}, {w, h * 0.3f}, h * 0.04f, d.color);
  p.Polygon({{-w * 0.55f, legs + h * 0.29f}, {w * 0.55f, legs + h * 0.29f}, {0.f, h}}, Shade(d.color, 0.75f));
  p.Rectangle({0.f, legs + h * 0.12f}, {w, h * 0.03f}, Shade(d.color, 0.8f));
}

void Pylon(Picture& p, const PropDef& d) {
  const float h = d.height;
  const float base = h * 0.32f;
  const float top = h * 0.06f;
  const float line = h * 0.018f;
  p.Line({-base * 0.5f, 0.f}, {-top, h}, line, d.color);
  p.Line({base * 0.5f, 0.f}, {top, h}, line, d.color);
  // The lattice between the legs, narrowing as it climbs.
  const int bays = 5;
  for (int i = 0; i < bays; ++i) {
    const float y0 = h * 0.85f * static_cast<float>(i) / bays;
    const float y1 = h * 0.85f * static_cast<float>(i + 1) / bays;
    // Half the distance between the legs at this height, on the same straight line as the legs
    // above, so that the lattice ends on them. For h = 10 it is 1.6 at the ground and 1.6 - 1.0 *
    // 0.17 = 1.43 at the first bay's top, y = 1.7.
    const float x0 = base * 0.5f + (top - base * 0.5f) * y0 / h;
    const float x1 = base * 0.5f + (top - base * 0.5f) * y1 / h;
    p.Line({-x0, y0}, {x1, y1}, line * 0.6f, d.color);
    p.Line({x0, y0}, {-x1, y1}, line * 0.6f, d.color);
  }
  for (const float y : {h * 0.72f, h * 0.88f}) p.Line({-h * 0.2f, y}, {h * 0.2f, y}, line, d.color);
  p.Circle({0.f, h}, h * 0.025f, d.accent);  // the warning lamp
}

void Pyramid(Picture& p, const PropDef& d) {
  const float h = d.height;
  p.Polygon({{-h * 1.1f, 0.f}, {h * 1.1f, 0.f}, {0.f, h}}, d.color);
  p.Polygon({{h * 0.25f, 0.f}, {h * 1.1f, 0.f}, {0.f, h}}, Shade(d.color, 0.78f));  // its shaded side
  for (int i = 1; i < 6; ++i) {
    const float y = h * static_cast<float>(i) / 6.f;
    const float half = h * 1.1f * (1.f - y / h);
    // The course stops where the shaded side begins: that edge is 0.25 h out at the base against
    // 1.1 h for the whole half, and 0.25 / 1.1 is about 0.23.
    p.Line({-half, y}, {half * 0.23f, y}, h * 0.012f, d.accent);
  }
}

void Balloon(Picture& p, const PropDef& d) {
  const float h = d.height;
  const float r = h * 0.36f;
  const Vector2 middle{0.f, h - r};
  p.Circle(middle, r, d.color);
  // Stripes down the envelope, and the cone to the basket.
  for (const float x : {-r * 0.45f, r * 0.45f})
    p.Line({x, middle.y + r * 0.85f}, {x * 0.6f, middle.y - r * 0.8f}, r * 0.18f, d.accent);
  // At 0.7 r below its middle the circle is about 0.71 r wide to each side, so a cone starting at
  // 0.72 r carries its outline on. Drawn after the stripes, it covers their lower tips.
  p.Polygon({{-r * 0.72f, middle.y - r * 0.7f},
             {r * 0.72f, middle.y - r * 0.7f},
             {r * 0.22f, h * 0.2f},
             {-r * 0.22f, h * 0.2f}},
            d.color);
  for (const float x : {-r * 0.2f, r * 0.2f})
    p.Line({x, h * 0.2f}, {x * 0.8f, h * 0.1f}, h * 0.012f, Shade(d.accent, 0.5f));
  p.Rectangle({0.f, h * 0.05f}, {r * 0.42f, h * 0.1f}, Color::Bytes(120, 80, 50));
}

void WheelStand(Picture& p, const PropDef& d) {
  const float hub = PropPictures::WheelHubHeight(d);
  const float line = d.height * 0.025f;
  p.Line({-hub * 0.45f, 0.f}, {0.f, hub}, line, d.accent);
  p.Line({hub * 0.45f, 0.f}, {0.f, hub}, line, d.accent);
  p.Rectangle({0.f, d.height * 0.02f}, {hub * 1.1f, d.height * 0.04f}, Shade(d.accent, 0.8f));
}

}  // namespace

// Tied to the rim radius of 0.45 height in WheelRim: 0.55 + 0.45 puts the top of the ring at the
// full height, and 0.55 - 0.45 keeps its bottom 0.1 height above the foot.
float PropPictures::WheelHubHeight(const PropDef& def) { return def.height * 0.55f; }

engine::PictureRef PropPictures::Prop(const PropDef& def) {
  auto p = std::make_shared<Picture>("Prop " + def.look);
  if (def.look == "barn") {
    Barn(*p, def);
  } else if (def.look == "house") {
    House(*p, def);
  } else if (def.look == "waterTower") {
    WaterTower(*p, def);
  } else if (def.look == "pylon") {
    Pylon(*p, def);
  } else if (def.look == "pyramid") {
    Pyramid(*p, def);
  } else if (def.look == "balloon") {
    Balloon(*p, def);
  } else {
    // The look "bigWheel" has no test of its own and lands here, as would any look not named
    // above; a new look needs its own branch.
    WheelStand(*p, def);
  }
  return p;
}

engine::PictureRef PropPictures::WheelRim(const PropDef& def) {
  auto p = std::make_shared<Picture>("WheelRim");
  const float r = def.height * 0.45f;
  const float line = def.height * 0.02f;
  // An even number, so that the two alternating cabin tints also differ where the last cabin meets
  // the first.
  constexpr int CABINS = 10;
  for (int i = 0; i < CABINS; ++i) {
    const float a = TURN * static_cast<float>(i) / CABINS;
    const Vector2 rim{r * std::cos(a), r * std::sin(a)};
    p->Line({0.f, 0.f}, rim, line * 0.5f, def.color);
    p->RoundedRect(rim, {r * 0.16f, r * 0.14f}, r * 0.03f, i % 2 ? def.accent : Shade(def.accent, 0.75f));
  }
  p->Ring({0.f, 0.f}, r, line, def.color);
  p->Circle({0.f, 0.f}, r * 0.08f, Shade(def.color, 0.7f));
  return p;
}

}  // namespace content
