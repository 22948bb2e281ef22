/*
 * Paints a drop's picture from its DropDef with circles, lines and polygons. DropPicture halves
 * the def's size into a radius, picks one painter by look and hands back the finished picture. The
 * painters work around the origin and express their measures as shares of that radius, so a drop
 * can be resized in the def without touching the shapes. Later shapes cover earlier ones, so the
 * order of calls inside a painter is part of the drawing. DropShadowPicture stands apart and needs
 * nothing but a width.
 */
#include "content/collectables/DropPictures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/collectables/DropDefs.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Angles run counter-clockwise from the right, so Polar(1, 90) is straight up, apart from
// rounding.
Vector2 Polar(float radius, float degrees) {
  const float a = degrees * engine::DEG_TO_RAD;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at 90
// degrees puts a tip at the top: corner 0 is an outer one at 90, corner 1 an inner one at 126.
std::vector<Vector2> Star(Vector2 center, float outer, float inner) {
  std::vector<Vector2> points;
  points.reserve(10);
  for (int i = 0; i < 10; ++i) {
    points.push_back(center + Polar(i % 2 == 0 ? outer : inner, 90.f + 36.f * static_cast<float>(i)));
  }
  return points;
}

void Coin(Picture& p, float r, const DropDef& d) {
  p.Circle({0.f, 0.f}, r, d.rim);
  p.Circle({0.f, 0.f}, r * 0.8f, d.color);
  p.Ring({0.f, 0.f}, r * 0.62f, r * 0.08f, d.rim);
  p.Line({0.f, -r * 0.32f}, {0.f, r * 0.32f}, r * 0.16f, d.rim);
  p.Circle({-r * 0.38f, r * 0.38f}, r * 0.14f, d.mark);
}

// Layered like Coin, but with a thinner rim and a star in place of the ring and bar.
void BossGold(Picture& p, float r, const DropDef& d) {
  p.Circle({0.f, 0.f}, r, d.rim);
  p.Circle({0.f, 0.f}, r * 0.84f, d.color);
  p.Polygon(Star({0.f, 0.f}, r * 0.55f, r * 0.24f), d.rim);
  p.Circle({-r * 0.45f, r * 0.42f}, r * 0.12f, d.mark);
}

// Here def.color paints the pot itself, so the coins take their gold from def.rim.
void Pot(Picture& p, float r, const DropDef& d) {
  // Gold heaped over the brim, then the black pot in front of it.
  const Color gold = d.rim;
  // The centres are shares of the radius and are scaled on use. The highest coin reaches 0.52 +
  // 0.24 = 0.76 of the radius, which keeps the heap inside the drop's size.
  for (const Vector2 c : {Vector2{-0.45f, 0.25f}, Vector2{0.f, 0.38f}, Vector2{0.42f, 0.24f},
                          Vector2{-0.2f, 0.5f}, Vector2{0.22f, 0.52f}}) {
    p.Circle(c * r, r * 0.24f, gold);
    p.Circle(c * r + Vector2{-r * 0.06f, r * 0.06f}, r * 0.07f, d.mark);
  }
  // Painted after the coins so that it hides the lower part of the heap; the brim then covers the
  // pot's straight top edge.
  p.Polygon({{-0.75f * r, 0.15f * r},
             {-0.85f * r, -0.35f * r},
             {-0.55f * r, -0.8f * r},
             {0.55f * r, -0.8f * r},
             {0.85f * r, -0.35f * r},
             {0.75f * r, 0.15f * r}},
            d.color);
  p.RoundedRect({0.f, 0.18f * r}, {1.8f * r, 0.22f * r}, 0.1f * r, d.color);
  p.Line({-0.5f * r, -0.25f * r}, {-0.3f * r, -0.25f * r}, 0.08f * r, Color::Bytes(110, 110, 120));
}

void Brain(Picture& p, float r, const DropDef& d) {
  for (const Vector2 c : {Vector2{-0.45f, 0.05f}, Vector2{-0.15f, 0.32f}, Vector2{0.25f, 0.3f},
                          Vector2{0.48f, 0.f}, Vector2{0.1f, -0.2f}, Vector2{-0.25f, -0.18f}}) {
    p.Circle(c * r, r * 0.42f, d.color);
  }
  const float w = r * 0.09f;
  p.Polyline(
      {{-0.05f * r, 0.55f * r}, {0.05f * r, 0.2f * r}, {-0.05f * r, -0.1f * r}, {0.05f * r, -0.45f * r}}, w,
      d.rim);
  p.Polyline({{-0.6f * r, 0.15f * r}, {-0.35f * r, 0.05f * r}, {-0.45f * r, -0.2f * r}}, w, d.rim);
  p.Polyline({{0.6f * r, 0.12f * r}, {0.35f * r, 0.f}, {0.45f * r, -0.25f * r}}, w, d.rim);
  p.Circle({-0.3f * r, 0.45f * r}, r * 0.1f, d.mark);
}

void Wing(Picture& p, float r, float side, const DropDef& d) {
  // One wing, its root at the centre, spreading to side (-1 left, +1 right), feathers downwards.
  std::vector<Vector2> outline = {{0.f, 0.1f * r},       {0.5f * r, 0.55f * r},  {1.f * r, 0.6f * r},
                                  {0.85f * r, 0.2f * r}, {0.7f * r, -0.15f * r}, {0.45f * r, -0.35f * r},
                                  {0.1f * r, -0.2f * r}};
  // The outline is written for the right wing and mirrored for the left, which also reverses the
  // winding of its corners. The feather lines below get the same mirroring by multiplying x by
  // side, so side must be exactly -1 or 1 to keep them on the wing.
  if (side < 0.f) {
    for (Vector2& v : outline) v.x = -v.x;
  }
  p.Polygon(outline, d.color);
  const float w = r * 0.06f;
  p.Line({0.2f * side * r, 0.1f * r}, {0.85f * side * r, 0.45f * r}, w, d.rim);
  p.Line({0.2f * side * r, -0.05f * r}, {0.7f * side * r, 0.05f * r}, w, d.rim);
  p.Line({0.15f * side * r, -0.15f * r}, {0.45f * side * r, -0.25f * r}, w, d.rim);
}

void Wings(Picture& p, float r, const DropDef& d) {
  Wing(p, r, -1.f, d);
  Wing(p, r, 1.f, d);
  // Covers the seam at the centre, where the roots of both wings meet.
  p.Circle({0.f, 0.f}, r * 0.16f, d.mark);
}

// The handle comes first so that the case hides its lower ends: they stop at 0.5 of the radius,
// while the case's top edge is at -0.05 + 0.6 = 0.55. The smaller box in def.color leaves the
// larger one showing as a border.
void MedKit(Picture& p, float r, const DropDef& d) {
  p.Line({-0.3f * r, 0.7f * r}, {0.3f * r, 0.7f * r}, 0.14f * r, d.rim);
  p.Line({-0.3f * r, 0.7f * r}, {-0.3f * r, 0.5f * r}, 0.14f * r, d.rim);
  p.Line({0.3f * r, 0.7f * r}, {0.3f * r, 0.5f * r}, 0.14f * r, d.rim);
  p.RoundedRect({0.f, -0.05f * r}, {1.8f * r, 1.2f * r}, 0.18f * r, d.rim);
  p.RoundedRect({0.f, -0.05f * r}, {1.65f * r, 1.05f * r}, 0.14f * r, d.color);
  p.Rectangle({0.f, -0.05f * r}, {0.7f * r, 0.22f * r}, d.mark);
  p.Rectangle({0.f, -0.05f * r}, {0.22f * r, 0.7f * r}, d.mark);
}

// Stacked from the cork down, with overlaps so that no gap shows: the neck ends at 0.3 of the
// radius and the bottle begins at 0.35. The label must precede the cross that is painted on it.
void Antidote(Picture& p, float r, const DropDef& d) {
  p.Rectangle({0.f, 0.75f * r}, {0.3f * r, 0.22f * r}, Color::Bytes(150, 100, 60));
  p.Rectangle({0.f, 0.5f * r}, {0.36f * r, 0.4f * r}, d.rim);
  p.RoundedRect({0.f, -0.25f * r}, {1.1f * r, 1.2f * r}, 0.3f * r, d.rim);
  p.RoundedRect({0.f, -0.25f * r}, {0.96f * r, 1.06f * r}, 0.25f * r, d.color);
  p.RoundedRect({0.f, -0.3f * r}, {0.7f * r, 0.45f * r}, 0.06f * r, d.mark);
  p.Rectangle({0.f, -0.3f * r}, {0.36f * r, 0.1f * r}, d.rim);
  p.Rectangle({0.f, -0.3f * r}, {0.1f * r, 0.32f * r}, d.rim);
  p.Circle({-0.28f * r, 0.05f * r}, 0.08f * r, Color::Bytes(255, 255, 255, 160));
}

void StimPack(Picture& p, float r, const DropDef& d) {
  // A syringe lying at a slant: plunger, barrel of glowing serum, needle.
  const Vector2 axis = Polar(1.f, 30.f);
  const Vector2 normal{-axis.y, axis.x};
  // Maps a place on the syringe, along its length and across it, to picture coordinates. With the
  // axis at 30 degrees, at(1, 0) is about (0.87, 0.5) times the radius. Changing the angle turns
  // the whole drawing, because its points all go through here.
  auto at = [&](float along, float across) { return (axis * along + normal * across) * r; };
  p.Line(at(-0.95f, -0.25f), at(-0.95f, 0.25f), 0.1f * r, d.rim);
  p.Line(at(-0.95f, 0.f), at(-0.55f, 0.f), 0.1f * r, d.rim);
  p.Polygon({at(-0.55f, -0.22f), at(0.5f, -0.22f), at(0.5f, 0.22f), at(-0.55f, 0.22f)}, d.rim);
  p.Polygon({at(-0.45f, -0.15f), at(0.42f, -0.15f), at(0.42f, 0.15f), at(-0.45f, 0.15f)}, d.color);
  p.Line(at(0.5f, 0.f), at(1.f, 0.f), 0.05f * r, Color::Bytes(210, 215, 225));
  p.Polygon({at(-0.25f, 0.12f), at(0.05f, 0.02f), at(-0.02f, -0.02f), at(0.25f, -0.12f), at(-0.05f, -0.01f),
             at(0.02f, 0.03f)},
            d.mark);
}

}  // namespace

// The final branch takes whatever look the others do not match, so a new look needs its own branch
// before it or it is drawn as the syringe.
engine::PictureRef DropPicture(const DropDef& def) {
  auto picture = std::make_shared<Picture>(def.tag);
  const float r = def.size * 0.5f;
  if (def.look == "coin") {
    Coin(*picture, r, def);
  } else if (def.look == "bossGold") {
    BossGold(*picture, r, def);
  } else if (def.look == "pot") {
    Pot(*picture, r, def);
  } else if (def.look == "brain") {
    Brain(*picture, r, def);
  } else if (def.look == "wings") {
    Wings(*picture, r, def);
  } else if (def.look == "medKit") {
    MedKit(*picture, r, def);
  } else if (def.look == "antidote") {
    Antidote(*picture, r, def);
  } else {
    StimPack(*picture, r, def);
  }
  return picture;
}

engine::PictureRef DropShadowPicture(float width) {
  auto picture = std::make_shared<Picture>("DropShadow");
  // Two translucent discs give a darker core: with ordinary alpha blending the edge has an opacity
  // of about 0.31 and the middle about 0.45.
  picture->Circle({0.f, 0.f}, width * 0.5f, Color::Bytes(0, 0, 0, 80));
  picture->Circle({0.f, 0.f}, width * 0.32f, Color::Bytes(0, 0, 0, 50));
  return picture;
}

}  // namespace content
