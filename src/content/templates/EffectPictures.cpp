/*
 * Draws the picture of an effect out of circles, lines, rings and polygons. EffectPicture halves
 * def.size into a radius r and picks a drawing function by the look's name; the function places
 * its shapes as fractions of r about the origin, so a look scales with its size. Shapes are laid
 * down in order, so details such as eyes and cores must follow the body they sit on. IsEffectLook
 * checks names against a separate list, which the loader of EffectDef uses to turn down unknown
 * looks before anything is drawn.
 */
#include "content/templates/EffectPictures.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "content/templates/EffectTemplate.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Has to hold the same names as the chain in EffectPicture. A name only in this list passes the
// check but gives an empty picture; a name only in the chain is refused on loading. The count is
// written out, so it must grow with the list.
constexpr std::array<std::string_view, 18> LOOKS = {
    "blood", "spark",    "bone", "skull",  "explosion", "smoke",  "shadow",   "star",     "smiley",
    "heart", "electric", "rock", "rocket", "burst",     "bubble", "eggUpper", "eggLower", "fountain"};

// Degrees run counter-clockwise from +x with y up, so Polar(1, 90) is about (0, 1).
Vector2 Polar(float radius, float degrees) {
  const float a = degrees * engine::DEG_TO_RAD;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// Alpha is left alone and nothing is clamped: a factor above 1, such as Smoke's 1.05, can lift a
// bright channel past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void Blood(Picture& p, float r, Color c) {
  p.Circle({0.f, 0.f}, r * 0.35f, c);
  // Pairs of reach (as a share of r) and angle, fixed by hand so that the splash looks uneven yet
  // comes out the same each time. The farthest drop is centred at 0.95 r with a radius of 0.14 r,
  // so it ends at 1.09 r, slightly outside the nominal size.
  const std::array<std::pair<float, float>, 7> drops = {{{0.75f, 20.f},
                                                         {0.6f, 85.f},
                                                         {0.9f, 140.f},
                                                         {0.55f, 200.f},
                                                         {0.8f, 250.f},
                                                         {0.7f, 310.f},
                                                         {0.95f, 355.f}}};
  for (const auto& [d, a] : drops) {
    p.Line(Polar(r * 0.2f, a), Polar(r * d, a), r * 0.12f, c);
    p.Circle(Polar(r * d, a), r * 0.14f, Shade(c, 0.85f));
  }
}

void Spark(Picture& p, float r, Color c, Color accent) {
  for (int i = 0; i < 8; ++i) {
    const float a = 22.5f + 45.f * static_cast<float>(i);
    // Long and short rays alternate, 45 degrees apart.
    const float reach = (i % 2 == 0) ? r : r * 0.6f;
    p.Line(Polar(r * 0.25f, a), Polar(reach, a), r * 0.12f, c);
  }
  // Drawn last to hide the inner ends of the rays, which start at 0.25 r, inside this 0.3 r core.
  p.Circle({0.f, 0.f}, r * 0.3f, accent);
}

void Bone(Picture& p, float r, Color c) {
  const float knob = r * 0.22f;
  p.Line({-r * 0.7f, 0.f}, {r * 0.7f, 0.f}, r * 0.2f, c);
  // The two knobs at an end are 1.6 knob radii apart, less than their 2 radii of width, so they
  // overlap into one joint.
  for (const float x : {-r * 0.75f, r * 0.75f}) {
    p.Circle({x, knob * 0.8f}, knob, c);
    p.Circle({x, -knob * 0.8f}, knob, c);
  }
}

void Skull(Picture& p, float r, Color c, Color accent) {
  p.Circle({0.f, r * 0.15f}, r * 0.8f, c);
  // The jaw spans y from -0.85 r to -0.35 r and the cranium reaches down to -0.65 r, so the two
  // join without a gap.
  p.RoundedRect({0.f, -r * 0.6f}, {r * 0.9f, r * 0.5f}, r * 0.12f, c);
  p.Circle({-r * 0.32f, r * 0.15f}, r * 0.22f, accent);
  p.Circle({r * 0.32f, r * 0.15f}, r * 0.22f, accent);
  p.Polygon({{0.f, -r * 0.05f}, {-r * 0.1f, -r * 0.25f}, {r * 0.1f, -r * 0.25f}}, accent);
  for (const float x : {-r * 0.22f, 0.f, r * 0.22f})
    p.Line({x, -r * 0.45f}, {x, -r * 0.8f}, r * 0.05f, accent);
}

void Explosion(Picture& p, float r, Color c, Color accent) {
  for (int i = 0; i < 10; ++i) {
    const float a = 36.f * static_cast<float>(i);
    // Ten puffs at 36 degree steps overlap; the alternating shade keeps neighbours
    // distinguishable.
    p.Circle(Polar(r * 0.55f, a), r * 0.38f, Shade(c, i % 2 == 0 ? 1.f : 0.85f));
  }
  p.Circle({0.f, 0.f}, r * 0.6f, c);
  p.Circle({0.f, 0.f}, r * 0.4f, accent);
  p.Ring({0.f, 0.f}, r * 0.98f, r * 0.06f, Shade(c, 0.7f));
}

void Smoke(Picture& p, float r, Color c) {
  p.Circle({-r * 0.4f, -r * 0.1f}, r * 0.45f, c);
  p.Circle({r * 0.35f, -r * 0.15f}, r * 0.5f, Shade(c, 0.92f));
  p.Circle({0.f, r * 0.25f}, r * 0.55f, Shade(c, 1.05f));
}

void Star(Picture& p, float r, Color c) {
  std::vector<Vector2> points;
  points.reserve(10);
  // Even points are tips and odd ones notches. Starting at 90 degrees puts the first tip straight
  // up; the next point is a notch at 126 degrees.
  for (int i = 0; i < 10; ++i)
    points.push_back(Polar(i % 2 == 0 ? r : r * 0.42f, 90.f + 36.f * static_cast<float>(i)));
  p.Polygon(points, c);
}

void Smiley(Picture& p, float r, Color c, Color accent) {
  p.Circle({0.f, 0.f}, r, c);
  p.Circle({-r * 0.35f, r * 0.3f}, r * 0.13f, accent);
  p.Circle({r * 0.35f, r * 0.3f}, r * 0.13f, accent);
  std::vector<Vector2> smile;
  // Nine points from 200 to 340 degrees (200 + 17.5 * 8), passing the lowest point, 270, at i = 4,
  // so the arc curves as a smile.
  for (int i = 0; i <= 8; ++i) smile.push_back(Polar(r * 0.55f, 200.f + 17.5f * static_cast<float>(i)));
  p.Polyline(smile, r * 0.1f, accent);
}

void Heart(Picture& p, float r, Color c) {
  p.Circle({-r * 0.45f, r * 0.25f}, r * 0.5f, c);
  p.Circle({r * 0.45f, r * 0.25f}, r * 0.5f, c);
  // Fills the space below and between the lobes. Its top corner (0, 0.3 r) lies inside both
  // circles, so no hole shows in the middle.
  p.Polygon({{-r * 0.93f, r * 0.1f}, {0.f, -r * 0.95f}, {r * 0.93f, r * 0.1f}, {0.f, r * 0.3f}}, c);
}

void Electric(Picture& p, float r, Color c, Color accent) {
  std::vector<Vector2> zigzag;
  // The last point, at 360 degrees, falls on the first one: 24 is even, so it has the same radius,
  // and the open polyline closes into a ring.
  for (int i = 0; i <= 24; ++i)
    zigzag.push_back(Polar(i % 2 == 0 ? r : r * 0.75f, 15.f * static_cast<float>(i)));
  p.Polyline(zigzag, r * 0.07f, c);
  for (int i = 0; i < 4; ++i) {
    const float a = 45.f + 90.f * static_cast<float>(i);
    p.Polyline({Polar(r * 0.2f, a), Polar(r * 0.45f, a + 20.f), Polar(r * 0.6f, a - 10.f)}, r * 0.05f,
               accent);
  }
}

void Rock(Picture& p, float r, Color c) {
  p.Polygon({{-r, -r * 0.3f},
             {-r * 0.55f, -r * 0.7f},
             {-r * 0.1f, -r * 0.45f},
             {-r * 0.3f, 0.f},
             {-r * 0.8f, r * 0.1f}},
            c);
  p.Polygon(
      {{r * 0.1f, -r * 0.2f}, {r * 0.7f, -r * 0.5f}, {r, 0.f}, {r * 0.6f, r * 0.4f}, {r * 0.2f, r * 0.25f}},
      Shade(c, 0.85f));
  p.Polygon({{-r * 0.3f, r * 0.45f}, {0.f, r * 0.3f}, {r * 0.2f, r * 0.7f}, {-r * 0.15f, r * 0.9f}},
            Shade(c, 1.1f));
}

void Rocket(Picture& p, float r, Color c, Color accent) {
  p.Line({0.f, -r * 0.5f}, {0.f, r * 0.6f}, r * 0.22f, c);
  p.Polygon({{-r * 0.14f, r * 0.6f}, {r * 0.14f, r * 0.6f}, {0.f, r}}, Shade(c, 0.8f));
  p.Polygon({{-r * 0.12f, -r * 0.55f}, {0.f, -r}, {r * 0.12f, -r * 0.55f}}, accent);
}

void Burst(Picture& p, float r, Color c, Color accent) {
  for (int i = 0; i < 12; ++i) {
    const float a = 30.f * static_cast<float>(i);
    p.Line(Polar(r * 0.3f, a), Polar(r, a), r * 0.06f, i % 2 == 0 ? c : accent);
    p.Circle(Polar(r, a), r * 0.07f, accent);
  }
}

void Bubble(Picture& p, float r, Color c, Color accent) {
  // The fill has a quarter of the colour's opacity while the rim keeps all of it, so the inside
  // looks see-through.
  p.Circle({0.f, 0.f}, r, {c.r, c.g, c.b, c.a * 0.25f});
  p.Ring({0.f, 0.f}, r, r * 0.08f, c);
  p.Circle({-r * 0.4f, r * 0.4f}, r * 0.15f, accent);
}

// Half an egg shell; the broken edge zigzags across the middle.
void EggHalf(Picture& p, float r, Color c, bool upper) {
  std::vector<Vector2> outline;
  const float w = r * 0.78f;
  // Turns the dome upward or downward; fabs below removes the sine's own sign, so this alone
  // decides the side.
  const float sign = upper ? 1.f : -1.f;
  // The dome, counter-clockwise.
  for (int i = 0; i <= 12; ++i) {
    // The upper dome runs from 0 to 180 degrees and ends at x = -w; the lower runs from 180 to 360
    // and ends at x = w.
    const float a = upper ? 15.f * static_cast<float>(i) : 180.f + 15.f * static_cast<float>(i);
    outline.push_back(
        {w * std::cos(a * engine::DEG_TO_RAD), sign * r * std::fabs(std::sin(a * engine::DEG_TO_RAD))});
  }
  // Back across along the break.
  for (int i = 1; i < 6; ++i) {
    // Starts from the side where the dome ended, so that the outline does not cross itself. Steps
    // 1 to 5 leave out both rims, which the dome already added. For the upper half, i = 1 gives
    // -2/3 w and i = 3 gives 0.
    const float x =
        upper ? -w + w * 2.f * static_cast<float>(i) / 6.f : w - w * 2.f * static_cast<float>(i) / 6.f;
    // Odd steps stick out 0.15 r beyond the middle line, away from the dome; even ones lie on it.
    outline.push_back({x, (i % 2 == 0 ? 0.f : -sign * r * 0.15f)});
  }
  p.Polygon(outline, c);
}

void Fountain(Picture& p, float r, Color c) {
  for (int i = -2; i <= 2; ++i) {
    const float x = r * 0.2f * static_cast<float>(i);
    // Jets start at the origin and rise, so this look stands on its origin instead of being
    // centred on it. The i * i term lowers the outer jets: the middle one tops out at 0.9 r, the
    // outermost at 0.7 r.
    p.Polyline({{0.f, 0.f}, {x * 0.5f, r * 0.6f}, {x * 1.6f, r * (0.9f - 0.05f * static_cast<float>(i * i))}},
               r * 0.09f, c);
    p.Circle({x * 1.7f, r * (0.88f - 0.05f * static_cast<float>(i * i))}, r * 0.08f, Shade(c, 0.85f));
  }
}

}  // namespace

bool IsEffectLook(std::string_view look) {
  for (std::string_view known : LOOKS) {
    // Exact match, so upper and lower case count.
    if (known == look) return true;
  }
  return false;
}

// A look outside the chain raises no error: the result is a picture with nothing drawn, not a null
// one. EffectDef::FromJson rejects such names, but a def filled in by code does not pass through
// that check.
engine::PictureRef EffectPicture(const EffectDef& def) {
  auto picture = std::make_shared<Picture>(def.tag);
  Picture& p = *picture;
  const float r = def.size * 0.5f;
  const Color c = def.color;
  const Color a = def.accent;
  const std::string_view look = def.look;
  if (look == "blood")
    Blood(p, r, c);
  else if (look == "spark")
    Spark(p, r, c, a);
  else if (look == "bone")
    Bone(p, r, c);
  else if (look == "skull")
    Skull(p, r, c, a);
  else if (look == "explosion")
    Explosion(p, r, c, a);
  else if (look == "smoke")
    Smoke(p, r, c);
  else if (look == "shadow")
    p.Circle({0.f, 0.f}, r, c);
  else if (look == "star")
    Star(p, r, c);
  else if (look == "smiley")
    Smiley(p, r, c, a);
  else if (look == "heart")
    Heart(p, r, c);
  else if (look == "electric")
    Electric(p, r, c, a);
  else if (look == "rock")
    Rock(p, r, c);
  else if (look == "rocket")
    Rocket(p, r, c, a);
  else if (look == "burst")
    Burst(p, r, c, a);
  else if (look == "bubble")
    Bubble(p, r, c, a);
  else if (look == "eggUpper")
    EggHalf(p, r, c, true);
  else if (look == "eggLower")
    EggHalf(p, r, c, false);
  else if (look == "fountain")
    Fountain(p, r, c);
  return picture;
}

}  // namespace content
