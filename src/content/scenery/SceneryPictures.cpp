/*
 * Each method builds a new Picture from shapes sized by its arguments and returns it, keeping
 * nothing between calls. Landscape goes through Strip, which picks one painter by the look's text
 * and hands it the definition and, except for poles, the fill depth. The painters place things
 * with Scatter and the definition's seed, and ridges and wires have the same height at both edges
 * so that parts join. SolidTop repeats by hand the height and colour of the painters' base fills,
 * so the two must change together.
 */
#include "content/scenery/SceneryPictures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/scenery/Scatter.h"
#include "content/scenery/SceneryDefs.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Keeps alpha, which lets SolidTop test the trees' unshaded colour. Factors above 1 lighten up to
// the clamp: 0.9 * 1.15 = 1.035 becomes 1.
Color Shaded(Color c, float f) {
  return {engine::Clamp01(c.r * f), engine::Clamp01(c.g * f), engine::Clamp01(c.b * f), c.a};
}

// A ridge that tiles every width: a sum of waves with whole numbers of periods over it.
float Ridge(float x, float width, float height, int seed, int waves) {
  // Wave k swings between 0 and its weight 1/k, so dividing by the sum of the weights keeps the
  // result between 0 and height. Two waves weigh 1 and 0.5, in total 1.5. At least one wave is
  // needed, or the total stays 0.
  float y = 0.f;
  float total = 0.f;
  for (int k = 1; k <= waves; ++k) {
    const float amplitude = 1.f / static_cast<float>(k);
    const float phase = 6.2831853f * Scatter(k, seed);
    // With k whole periods the height at x equals that at x + width, which joins one part to the
    // next. The seed shifts only the phases, so it cannot break that match.
    y += amplitude * (0.5f + 0.5f * std::sin(6.2831853f * static_cast<float>(k) * x / width + phase));
    total += amplitude;
  }
  return height * y / total;
}

// The outline of the area under a ridge, from the left edge to the right and down to the fill.
void RidgeFill(Picture& p, const StripDef& d, float fillBelow, int waves, float lift, Color color,
               int seedShift, int steps = 48) {
  // The bottom corners go from left to right and the ridge comes back from right to left, so the
  // outline does not cross itself. A negative lift lowers the ridge; seedShift gives a second
  // ridge another shape.
  std::vector<Vector2> points;
  const float half = d.partWidth * 0.5f;
  points.push_back({-half, -fillBelow});
  points.push_back({half, -fillBelow});
  for (int i = steps; i >= 0; --i) {
    const float x = -half + d.partWidth * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({x, lift + Ridge(x, d.partWidth, d.height, d.seed + seedShift, waves)});
  }
  p.Polygon(points, color);
}

void Mountains(Picture& p, const StripDef& d, float fillBelow) {
  // The 4 waves, zero seed shift and 64 steps must match those of the snow below, or its upper
  // edge would leave this outline.
  RidgeFill(p, d, fillBelow, 4, 0.f, d.color, 0, 64);
  // Snow on the highest peaks: a lighter band over the top of the same ridge.
  const float half = d.partWidth * 0.5f;
  const int steps = 64;
  for (int i = 0; i < steps; ++i) {
    const float x0 = -half + d.partWidth * static_cast<float>(i) / steps;
    const float x1 = -half + d.partWidth * static_cast<float>(i + 1) / steps;
    const float y0 = Ridge(x0, d.partWidth, d.height, d.seed, 4);
    const float y1 = Ridge(x1, d.partWidth, d.height, d.seed, 4);
    // Both ends of a slice must pass the limit. At a height of 10 that is 7.8, and the band is 0.8
    // thick, so snow stays above 7.0 and inside the fill.
    if (y0 > d.height * 0.78f && y1 > d.height * 0.78f) {
      p.Polygon({{x0, y0}, {x0, y0 - d.height * 0.08f}, {x1, y1 - d.height * 0.08f}, {x1, y1}}, d.accent);
    }
  }
}

void Hills(Picture& p, const StripDef& d, float fillBelow) {
  RidgeFill(p, d, fillBelow, 3, 0.f, d.color, 0);
  // Lowered by 45% of the height, this ridge crests at 55% at most and leaves the first one
  // showing above it.
  RidgeFill(p, d, fillBelow, 2, -d.height * 0.45f, d.accent, 7);
}

void Trees(Picture& p, const StripDef& d, float fillBelow) {
  const float half = d.partWidth * 0.5f;
  p.Rectangle({0.f, -fillBelow * 0.5f + 0.15f}, {d.partWidth, fillBelow + 0.3f}, Shaded(d.color, 0.8f));
  const int count = static_cast<int>(d.partWidth / 1.6f);
  for (int i = 0; i < count; ++i) {
    // For scatter values from 0 to 1 a tree stands at 30% to 70% of its slot, so trunks keep at
    // least 0.6 of a slot apart, across the joint between parts too. A part too narrow for one
    // tree never gets to this division by count.
    const float x = -half + (static_cast<float>(i) + 0.3f + 0.4f * Scatter(i, d.seed)) * d.partWidth /
                                static_cast<float>(count);
    const float h = d.height * (0.6f + 0.4f * Scatter(i, d.seed + 1));
    p.Line({x, 0.f}, {x, h * 0.55f}, h * 0.09f, d.accent);
    // Offsets 0, 1 and 2 on the seed give place, height and kind separate rolls. Both kinds end at
    // h: the round crown at 0.7h + 0.3h, the fir at its tip.
    if (Scatter(i, d.seed + 2) < 0.5f) {
      // A round tree.
      p.Circle({x, h * 0.7f}, h * 0.3f, d.color);
      p.Circle({x - h * 0.12f, h * 0.8f}, h * 0.12f, Shaded(d.color, 1.15f));
    } else {
      // A fir.
      p.Polygon({{x - h * 0.28f, h * 0.25f}, {x + h * 0.28f, h * 0.25f}, {x, h * 0.75f}},
                Shaded(d.color, 0.85f));
      p.Polygon({{x - h * 0.22f, h * 0.55f}, {x + h * 0.22f, h * 0.55f}, {x, h}}, Shaded(d.color, 0.85f));
    }
  }
}

void Dunes(Picture& p, const StripDef& d, float fillBelow) {
  RidgeFill(p, d, fillBelow, 2, 0.f, d.color, 0);
  // This lower ridge may dip under the base line, but the first one already fills everything from
  // there down.
  RidgeFill(p, d, fillBelow, 3, -d.height * 0.35f, d.accent, 5);
}

void Cacti(Picture& p, const StripDef& d, float fillBelow) {
  const float half = d.partWidth * 0.5f;
  // The base takes the accent here, not the main colour, and rises to 0.2; SolidTop mirrors both.
  p.Rectangle({0.f, -fillBelow * 0.5f + 0.1f}, {d.partWidth, fillBelow + 0.2f}, d.accent);
  const int count = static_cast<int>(d.partWidth / 3.f);
  for (int i = 0; i < count; ++i) {
    // Starting half a slot in keeps the spacing even across joints: a part 10 wide gets 3 cacti,
    // at -3.33, 0 and 3.33.
    const float x = -half + (static_cast<float>(i) + 0.5f) * d.partWidth / static_cast<float>(count);
    const float h = d.height * (0.6f + 0.4f * Scatter(i, d.seed));
    const float w = h * 0.14f;
    p.Line({x, 0.f}, {x, h}, w, d.color);
    p.Polyline({{x, h * 0.45f}, {x - h * 0.25f, h * 0.45f}, {x - h * 0.25f, h * 0.75f}}, w * 0.8f, d.color);
    p.Polyline({{x, h * 0.6f}, {x + h * 0.22f, h * 0.6f}, {x + h * 0.22f, h * 0.85f}}, w * 0.8f, d.color);
  }
}

void Buildings(Picture& p, const StripDef& d, float fillBelow, bool near) {
  const float half = d.partWidth * 0.5f;
  p.Rectangle({0.f, -fillBelow * 0.5f}, {d.partWidth, fillBelow}, d.color);
  float x = -half;
  int i = 0;
  while (x < half - 0.05f) {
    // The last building is cut to the space left, so none hangs over into the next part: with half
    // = 10, x = 9.2 and a rolled width of 2, it gets 0.8.
    const float w = std::fmin(half - x, (near ? 1.6f : 1.1f) + 1.2f * Scatter(i, d.seed));
    const float h = d.height * (0.35f + 0.65f * Scatter(i, d.seed + 3));
    const Color wall = Shaded(d.color, 0.85f + 0.3f * Scatter(i, d.seed + 4));
    p.Rectangle({x + w * 0.5f, h * 0.5f}, {w - 0.06f, h}, wall);
    // Rows of windows.
    const float cell = near ? 0.45f : 0.3f;
    // Counts the rows whose centre lies below h - cell / 2. For h = 2 and a cell of 0.45 that is 3
    // rows, at 0.45, 0.9 and 1.35; a fourth at 1.8 would pass 1.775. Too low a building gives zero
    // or less, and no windows are drawn.
    const int rows = static_cast<int>(std::ceil((h - cell * 1.5f) / cell));
    const int columns = static_cast<int>(std::ceil((w - cell * 1.1f) / cell));
    for (int row = 0; row < rows; ++row) {
      const float wy = cell + cell * static_cast<float>(row);
      for (int column = 0; column < columns; ++column) {
        const float wx = x + cell * 0.6f + cell * static_cast<float>(column);
        // The roll follows the window's place in the strip, not its row and column, so buildings
        // of equal size can light up differently.
        if (Scatter(static_cast<int>(wx * 31.f + wy * 7.f), d.seed + 5) < 0.6f) {
          p.Rectangle({wx, wy}, {cell * 0.45f, cell * 0.5f}, d.accent);
        }
      }
    }
    x += w;
    ++i;
  }
}

void Poles(Picture& p, const StripDef& d) {
  const float half = d.partWidth * 0.5f;
  const float h = d.height;
  // One pole in the middle; the wires sag from the part's edge to the pole and on to the next edge.
  p.Line({0.f, 0.f}, {0.f, h}, 0.08f, d.color);
  p.Line({-0.35f, h * 0.92f}, {0.35f, h * 0.92f}, 0.07f, d.color);
  for (const float top : {h * 0.92f, h * 0.8f}) {
    std::vector<Vector2> wire;
    for (int i = 0; i <= 16; ++i) {
      const float x = -half + d.partWidth * static_cast<float>(i) / 16.f;
      const float t = std::fabs(x) / half;  // 0 at the pole, 1 at the edges (the neighbours' poles)
      // The sag is 0 at the pole and at both edges and 0.35 halfway between, so the wires of
      // adjoining parts meet at one height. Step 8 of 16 falls on x = 0, where the wire touches
      // the pole.
      wire.push_back({x, top - 0.35f * std::sin(t * 3.1415926f)});
    }
    p.Polyline(wire, 0.025f, d.accent);
  }
}

void Rails(Picture& p, const StripDef& d, float fillBelow) {
  p.Rectangle({0.f, -fillBelow * 0.5f}, {d.partWidth, fillBelow}, d.color);
  const float half = d.partWidth * 0.5f;
  // The count is rounded down and the sleepers spread over the full width, which keeps them even
  // across joints: a part 10 wide gets 16, spaced 0.625.
  const int sleepers = static_cast<int>(d.partWidth / 0.6f);
  for (int i = 0; i < sleepers; ++i) {
    const float x = -half + (static_cast<float>(i) + 0.5f) * d.partWidth / static_cast<float>(sleepers);
    p.Rectangle({x, -0.05f}, {0.22f, 0.12f}, Shaded(d.accent, 0.7f));
  }
  p.Rectangle({0.f, 0.03f}, {d.partWidth, 0.06f}, d.accent);
}

}  // namespace

engine::PictureRef SceneryPictures::Strip(const StripDef& def, float fillBelow) {
  auto p = std::make_shared<Picture>(def.name);
  if (def.look == "mountains") {
    Mountains(*p, def, fillBelow);
  } else if (def.look == "hills") {
    Hills(*p, def, fillBelow);
  } else if (def.look == "trees") {
    Trees(*p, def, fillBelow);
  } else if (def.look == "dunes") {
    Dunes(*p, def, fillBelow);
  } else if (def.look == "cacti") {
    Cacti(*p, def, fillBelow);
  } else if (def.look == "skyline") {
    Buildings(*p, def, fillBelow, false);
  } else if (def.look == "buildings") {
    Buildings(*p, def, fillBelow, true);
  } else if (def.look == "poles") {
    Poles(*p, def);
  } else {
    // Any look not matched above is drawn as rails, not only "rails".
    Rails(*p, def, fillBelow);
  }
  return p;
}

std::optional<float> SceneryPictures::SolidTop(const StripDef& def) {
  // The fill that runs under each look: a ridge polygon from the base line, or a band.
  std::optional<float> top;
  Color fill = def.color;
  // A full-height ridge never dips below 0, so these looks are solid from the base line down even
  // at their lowest point. Poles and unlisted looks leave top empty.
  if (def.look == "mountains" || def.look == "hills" || def.look == "dunes" || def.look == "skyline" ||
      def.look == "buildings" || def.look == "rails") {
    top = 0.f;
  } else if (def.look == "trees") {
    top = 0.3f;
  } else if (def.look == "cacti") {
    top = 0.2f;
    fill = def.accent;
  }
  // A see-through base hides nothing, whatever the look, so its alpha overrides the height found
  // above.
  if (fill.a < 1.f) return std::nullopt;
  return top;
}

engine::PictureRef SceneryPictures::Cloud(float width, Color color, int seed) {
  auto p = std::make_shared<Picture>("Cloud");
  // All sizes follow from the width: at 10, r is 2.2 and the puffs sit at -3, -1, 1 and 3 over a
  // pill that links them. The seed varies only their heights and radii.
  const float r = width * 0.22f;
  p->RoundedRect({0.f, r * 0.35f}, {width * 0.9f, r * 0.9f}, r * 0.45f, color);
  for (int i = 0; i < 4; ++i) {
    const float x = -width * 0.3f + width * 0.2f * static_cast<float>(i);
    p->Circle({x, r * (0.6f + 0.5f * Scatter(i, seed))}, r * (0.7f + 0.5f * Scatter(i, seed + 1)), color);
  }
  return p;
}

engine::PictureRef SceneryPictures::BirdBody(float span, Color color) {
  auto p = std::make_shared<Picture>("Bird");
  p->Circle({0.f, 0.f}, span * 0.08f, color);
  p->Line({span * 0.05f, span * 0.02f}, {span * 0.13f, span * 0.f}, span * 0.04f, Color::Bytes(230, 160, 40));
  return p;
}

engine::PictureRef SceneryPictures::BirdWing(float span, Color color) {
  auto p = std::make_shared<Picture>("BirdWing");
  // One wing reaches half the span from the shoulder, so a pair makes up the whole.
  p->Polyline({{0.f, 0.f}, {span * 0.25f, span * 0.12f}, {span * 0.5f, span * 0.05f}}, span * 0.05f, color);
  return p;
}

engine::PictureRef SceneryPictures::Kite(const KiteDef& def) {
  auto p = std::make_shared<Picture>("Kite");
  const float s = def.size;
  p->Polygon({{0.f, s * 0.6f}, {s * 0.38f, s * 0.1f}, {0.f, -s * 0.45f}, {-s * 0.38f, s * 0.1f}}, def.color);
  p->Polygon({{0.f, s * 0.6f}, {s * 0.38f, s * 0.1f}, {0.f, s * 0.1f}}, def.accent);
  p->Polygon({{0.f, -s * 0.45f}, {-s * 0.38f, s * 0.1f}, {0.f, s * 0.1f}}, def.accent);
  p->Line({0.f, s * 0.6f}, {0.f, -s * 0.45f}, s * 0.025f, Color::Bytes(90, 60, 40));
  p->Line({-s * 0.38f, s * 0.1f}, {s * 0.38f, s * 0.1f}, s * 0.025f, Color::Bytes(90, 60, 40));
  // The tail with its bows.
  p->Polyline({{0.f, -s * 0.45f}, {s * 0.1f, -s * 0.75f}, {-s * 0.05f, -s * 1.05f}, {s * 0.08f, -s * 1.35f}},
              s * 0.02f, Color::Bytes(90, 60, 40));
  // These points repeat the second and third of the tail line and must move with them. Each bow is
  // two triangles touching at its point.
  for (const Vector2 bow : {Vector2{s * 0.1f, -s * 0.75f}, Vector2{-s * 0.05f, -s * 1.05f}}) {
    p->Polygon({bow, bow + Vector2{-s * 0.08f, s * 0.05f}, bow + Vector2{-s * 0.08f, -s * 0.05f}},
               def.accent);
    p->Polygon({bow, bow + Vector2{s * 0.08f, s * 0.05f}, bow + Vector2{s * 0.08f, -s * 0.05f}}, def.accent);
  }
  return p;
}

engine::PictureRef SceneryPictures::KiteRope(const KiteDef& def) {
  auto p = std::make_shared<Picture>("KiteRope");
  std::vector<Vector2> rope;
  // Relative to the kite at the origin: with the kite at def.position, the rope ends at world
  // height -2 whatever its altitude. For position.y = 6 the end is (-4, -8).
  const Vector2 end{-4.f, -(def.position.y + 2.f)};
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12.f;
    // The sine leaves both ends in place and lifts the middle by 0.6: with that end at (-4, -8),
    // the midpoint is (-2, -3.4).
    rope.push_back({end.x * t, end.y * t + 0.6f * std::sin(t * 3.1415926f)});
  }
  p->Polyline(rope, 0.02f, Color::Bytes(250, 250, 250, 200));
  return p;
}

engine::PictureRef SceneryPictures::WindmillTower(const WindmillDef& def) {
  auto p = std::make_shared<Picture>("WindmillTower");
  const float h = def.height;
  p->Polygon({{-h * 0.14f, 0.f}, {h * 0.14f, 0.f}, {h * 0.08f, h * 0.85f}, {-h * 0.08f, h * 0.85f}},
             def.color);
  p->Polygon({{-h * 0.12f, h * 0.85f}, {h * 0.12f, h * 0.85f}, {0.f, h}}, def.accent);
  p->RoundedRect({0.f, h * 0.12f}, {h * 0.08f, h * 0.16f}, h * 0.03f, def.accent);
  return p;
}

engine::PictureRef SceneryPictures::WindmillSails(const WindmillDef& def) {
  auto p = std::make_shared<Picture>("WindmillSails");
  const float l = def.height * 0.5f;
  for (int i = 0; i < 4; ++i) {
    const float a = 90.f * static_cast<float>(i) * engine::DEG_TO_RAD;
    const Vector2 dir{std::cos(a), std::sin(a)};
    // A quarter turn left of dir, so each cloth lies on the same side of its arm. For i = 0 and l
    // = 4 the arm runs to (4, 0) and the cloth covers x from 1 to 4 and y from 0 to 0.88.
    const Vector2 side{-dir.y, dir.x};
    p->Line({0.f, 0.f}, dir * l, l * 0.05f, def.accent);
    p->Polygon(
        {dir * (l * 0.25f), dir * l, dir * l + side * (l * 0.22f), dir * (l * 0.25f) + side * (l * 0.22f)},
        Color{def.color.r, def.color.g, def.color.b, 0.9f});
  }
  p->Circle({0.f, 0.f}, l * 0.08f, def.accent);
  return p;
}

engine::PictureRef SceneryPictures::Sun(Color color) {
  auto p = std::make_shared<Picture>("Sun");
  // The halo goes in before the disc so that the disc lies over it. It has its own alpha; the one
  // passed in affects only the disc.
  p->Circle({0.f, 0.f}, 1.3f, Color{color.r, color.g, color.b, 0.25f});
  p->Circle({0.f, 0.f}, 0.9f, color);
  return p;
}

engine::PictureRef SceneryPictures::Moon(Color color) {
  auto p = std::make_shared<Picture>("Moon");
  p->Circle({0.f, 0.f}, 1.1f, Color{color.r, color.g, color.b, 0.15f});
  p->Circle({0.f, 0.f}, 0.75f, color);
  p->Circle({-0.25f, 0.2f}, 0.14f, Shaded(color, 0.85f));
  p->Circle({0.2f, -0.25f}, 0.1f, Shaded(color, 0.85f));
  // A sky full of stars around it.
  for (int i = 0; i < 40; ++i) {
    // Fixed seeds give the same stars every time, whatever the colour.
    const Vector2 at{-22.f + 36.f * Scatter(i, 3), -4.f + 7.f * Scatter(i, 4)};
    // Keeps the moon clear: the halo ends at 1.1 and, for scatter values up to 1, a star's radius
    // is at most 0.07, leaving 0.43 between them.
    if (at.Magnitude() < 1.6f) continue;
    p->Circle(at, 0.03f + 0.04f * Scatter(i, 5), Color::Bytes(255, 255, 230, 220));
  }
  return p;
}

engine::PictureRef SceneryPictures::Locomotive(const VehicleDef& def) {
  auto p = std::make_shared<Picture>("Locomotive");
  const float l = WAGON_LENGTH;
  // The underside of the body, 0.28 * 1.4 = 0.392. Wheels of WHEEL_RADIUS standing on y = 0 reach
  // 0.56, so they overlap the body. The other heights build on base: the body ends at base + 1,
  // where cab and chimney begin.
  const float base = WHEEL_RADIUS * 1.4f;
  p->Rectangle({-l * 0.05f, base + 0.5f}, {l * 0.9f, 1.f}, def.color);
  p->Rectangle({-l * 0.3f, base + 1.35f}, {l * 0.35f, 0.7f}, def.color);
  p->Rectangle({-l * 0.3f, base + 1.35f}, {l * 0.22f, 0.35f}, Color::Bytes(200, 230, 250));
  p->Polygon({{l * 0.4f, base}, {l * 0.55f, base}, {l * 0.4f, base + 0.6f}}, def.accent);
  p->Rectangle({l * 0.25f, base + 1.25f}, {0.22f, 0.5f}, Shaded(def.color, 0.6f));
  p->Rectangle({0.f, base + 0.05f}, {l * 0.92f, 0.1f}, def.accent);
  p->Circle({l * 0.42f, base + 0.7f}, 0.12f, Color::Bytes(255, 240, 170));
  return p;
}

engine::PictureRef SceneryPictures::Wagon(const VehicleDef& def) {
  auto p = std::make_shared<Picture>("Wagon");
  const float l = WAGON_LENGTH;
  const float base = WHEEL_RADIUS * 1.4f;
  // The body is 2.95 of the 3.2 length, so wagons spaced by WAGON_LENGTH keep a WAGON_GAP between
  // their bodies.
  p->Rectangle({0.f, base + 0.6f}, {l - WAGON_GAP, 1.2f}, Shaded(def.color, 0.9f));
  for (int i = 0; i < 4; ++i) {
    const float x = -l * 0.36f + l * 0.24f * static_cast<float>(i);
    p->Rectangle({x, base + 0.6f}, {l * 0.16f, 0.8f}, Shaded(def.color, 0.75f));
  }
  p->Rectangle({0.f, base + 0.05f}, {l - WAGON_GAP, 0.1f}, def.accent);
  // The coupling starts inside the body, at 1.35 where the body ends at 1.475, and runs to the end
  // of the wagon's length at 1.6.
  p->Line({l * 0.5f - WAGON_GAP, base + 0.25f}, {l * 0.5f, base + 0.25f}, 0.08f, Color::Bytes(60, 60, 60));
  return p;
}

engine::PictureRef SceneryPictures::Truck(const VehicleDef& def) {
  auto p = std::make_shared<Picture>("Truck");
  const float base = WHEEL_RADIUS * 1.2f;
  p->Rectangle({-0.5f, base + 0.75f}, {2.8f, 1.5f}, def.color);
  p->RoundedRect({1.35f, base + 0.55f}, {0.9f, 1.1f}, 0.15f, def.accent);
  p->Rectangle({1.45f, base + 0.8f}, {0.5f, 0.4f}, Color::Bytes(200, 230, 250));
  p->Rectangle({0.3f, base + 0.05f}, {3.8f, 0.1f}, Shaded(def.color, 0.6f));
  return p;
}

engine::PictureRef SceneryPictures::Wheel(float radius, Color color) {
  auto p = std::make_shared<Picture>("Wheel");
  p->Circle({0.f, 0.f}, radius, color);
  // The lighter cross of spokes makes the wheel's turning visible. On pure black it would vanish,
  // as Shaded only multiplies.
  p->Ring({0.f, 0.f}, radius * 0.7f, radius * 0.12f, Shaded(color, 1.8f));
  p->Line({-radius * 0.7f, 0.f}, {radius * 0.7f, 0.f}, radius * 0.15f, Shaded(color, 1.8f));
  p->Line({0.f, -radius * 0.7f}, {0.f, radius * 0.7f}, radius * 0.15f, Shaded(color, 1.8f));
  p->Circle({0.f, 0.f}, radius * 0.2f, Shaded(color, 2.2f));
  return p;
}

engine::PictureRef SceneryPictures::Deck(const DeckDef& def) {
  auto p = std::make_shared<Picture>("Deck");
  const float l = def.length;
  const float h = def.height;
  p->Rectangle({0.f, -h * 0.5f}, {l, h}, def.color);
  p->Rectangle({0.f, -0.06f}, {l, 0.12f}, def.trim);
  p->Rectangle({0.f, -h + 0.08f}, {l, 0.16f}, def.trim);
  // Planks of the car's side and a rivet at each seam.
  const int seams = static_cast<int>(std::ceil((l - 1.5f) / 1.5f));
  // Seams stand every 1.5 from the left end and none falls on the right end: a length of 12 gives
  // 7, from -4.5 to 4.5, and 1.5 or less gives none.
  for (int i = 0; i < seams; ++i) {
    const float x = -l * 0.5f + 1.5f + 1.5f * static_cast<float>(i);
    p->Line({x, -0.14f}, {x, -h + 0.16f}, 0.05f, Shaded(def.color, 0.8f));
    p->Circle({x, -0.3f}, 0.04f, def.trim);
    p->Circle({x, -h + 0.3f}, 0.04f, def.trim);
  }
  return p;
}

}  // namespace content
