/*
 * Draws each part of the stickman, his wearables and his effects as a named vector picture. Each
 * public method makes an empty picture, adds shapes to it from the back layer to the front, and
 * returns it; no state is kept between calls. Body parts have their joint at the local origin, so
 * that rotating the object that carries the picture swings the part around its shoulder, hip, knee
 * or neck. Small outline helpers (arc, dome, vest) supply the points of the larger fills.
 */
#include "content/stickman/StickmanPictures.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

using P = StickmanPictures;

// Returns a modifiable picture, which the callers fill before handing it out as a PictureRef.
std::shared_ptr<engine::Picture> Make(std::string name) {
  return std::make_shared<engine::Picture>(std::move(name));
}

// The outline turned counter-clockwise, as filled polygons want it.
std::vector<Vector2> Ccw(std::vector<Vector2> points) {
  // Sums the cross products of neighbouring points, which gives twice the signed area: positive
  // for counter-clockwise, negative for clockwise. For (0,0), (0,1), (1,0) the terms are 0, -1 and
  // 0, so the list is reversed.
  float twiceArea = 0.f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    // The modulo joins the last point back to the first; without that closing edge the sum would
    // not be the area.
    const Vector2 b = points[(i + 1) % points.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  // An empty list or an outline without area sums to 0 and comes back in its given order.
  if (twiceArea < 0.f) return {points.rbegin(), points.rend()};
  return points;
}

// Flipping x also reverses the winding, so a filled outline has to go through Ccw again
// afterwards.
std::vector<Vector2> Mirrored(std::vector<Vector2> points) {
  for (Vector2& p : points) p.x = -p.x;
  return points;
}

// Points on an ellipse from one angle to another (degrees, counter-clockwise).
std::vector<Vector2> Arc(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees, int steps = 16) {
  std::vector<Vector2> points;
  // Both ends are included, so 16 steps give 17 points. steps divides the angle and must be above
  // 0.
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
        engine::DEG_TO_RAD;
    points.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
  }
  return points;
}

// A dome over the head: the upper half of a circle, closed along its base.
std::vector<Vector2> Dome(Vector2 center, float radius, float fromDegrees = 0.f, float toDegrees = 180.f) {
  // Angles beyond 0 and 180 pull the rim below the centre: with radius 0.37, going from -20 to 200
  // degrees puts the ends about 0.13 lower. The polygon's closing edge forms the straight base.
  return Ccw(Arc(center, {radius, radius}, fromDegrees, toDegrees));
}

// The four helmets, seen from the front (facing right); the back views are their mirror images.
void DrawHelmet(engine::Picture& p, std::string_view name, bool back) {
  // Multiplying x by sx mirrors the parts that differ from left to right; the domes and the army
  // helmet's rim are symmetric and do without it.
  const float sx = back ? -1.f : 1.f;
  const Vector2 top{0.f, P::HEAD_CENTER_Y + 0.04f};
  auto flip = [sx](std::vector<Vector2> points) {
    return sx < 0.f ? Ccw(Mirrored(std::move(points))) : points;
  };
  if (name == "helmet1") {  // a cap with a brim
    p.Polygon(Dome(top, 0.33f), Color::Bytes(200, 45, 45));
    // The brim reaches 0.52 from the middle, past the dome's radius of 0.33, so it sticks out to
    // the right in front view and to the left from behind.
    p.Line({0.05f * sx, top.y}, {0.52f * sx, top.y - 0.03f}, 0.07f, Color::Bytes(150, 30, 30));
  } else if (name == "helmet2") {  // an army helmet
    p.Polygon(Dome(top, 0.37f, -8.f, 188.f), Color::Bytes(90, 110, 50));
    p.Line({-0.43f, top.y - 0.06f}, {0.43f, top.y - 0.06f}, 0.07f, Color::Bytes(60, 75, 35));
  } else if (name == "helmet3") {  // a knight's helmet with a visor slit
    p.Circle({0.f, P::HEAD_CENTER_Y}, 0.36f, Color::Bytes(165, 170, 180));
    p.Line({0.06f * sx, P::HEAD_CENTER_Y + 0.04f}, {0.3f * sx, P::HEAD_CENTER_Y + 0.04f}, 0.06f,
           Color::Bytes(30, 30, 35));
    p.Line({0.f, P::HEAD_CENTER_Y + 0.36f}, {0.f, P::HEAD_CENTER_Y - 0.2f}, 0.05f,
           Color::Bytes(120, 125, 135));
  } else if (name == "helmet4") {  // a golden helmet with a crest
    p.Polygon(Dome(top, 0.37f, -20.f, 200.f), Color::Bytes(215, 175, 55));
    p.Polygon(
        flip({{0.18f, top.y - 0.02f}, {0.36f, top.y - 0.02f}, {0.3f, top.y - 0.3f}, {0.2f, top.y - 0.26f}}),
        Color::Bytes(190, 150, 40));
    // The crest is a stroke, so mirroring the x values is enough: it runs from -0.38 to 0.32 in
    // front view and from 0.38 to -0.32 in back view.
    p.Polyline({{-0.38f * sx, top.y + 0.18f},
                {-0.16f * sx, top.y + 0.44f},
                {0.14f * sx, top.y + 0.44f},
                {0.32f * sx, top.y + 0.26f}},
               0.12f, Color::Bytes(180, 30, 30));
  }
}

// The outline shared by the four armours, in the torso's units: it starts 0.08 above the hip and
// ends at 0.76, just under NECK_Y, widest at the shoulders.
std::vector<Vector2> Vest() {
  return Ccw(
      {{-0.16f, 0.08f}, {0.16f, 0.08f}, {0.2f, 0.68f}, {0.07f, 0.76f}, {-0.07f, 0.76f}, {-0.2f, 0.68f}});
}

}  // namespace

engine::PictureRef StickmanPictures::Torso(const StickmanColors& colors, float lineWidth) {
  auto p = Make("StickmanTorso");
  p->Line({0.f, 0.f}, {0.f, NECK_Y}, lineWidth, colors.stick);
  return p;
}

engine::PictureRef StickmanPictures::Head(const StickmanColors& colors, float lineWidth) {
  auto p = Make("StickmanHead");
  // The origin is the neck, not the middle of the head: with the centre at 0.32 and a radius of
  // 0.3 the circle starts 0.02 above it. The fill goes in first so that the outline, eye and mouth
  // lie over it.
  p->Circle({0.f, HEAD_CENTER_Y}, HEAD_RADIUS, colors.face);
  p->Ring({0.f, HEAD_CENTER_Y}, HEAD_RADIUS, lineWidth * 0.6f, colors.stick);
  p->Circle({0.13f, HEAD_CENTER_Y + 0.06f}, 0.045f, colors.stick);
  p->Line({0.08f, HEAD_CENTER_Y - 0.12f}, {0.2f, HEAD_CENTER_Y - 0.1f}, 0.035f, colors.stick);
  return p;
}

engine::PictureRef StickmanPictures::BackHead(const StickmanColors& colors, float lineWidth) {
  auto p = Make("StickmanBackHead");
  p->Circle({0.f, HEAD_CENTER_Y}, HEAD_RADIUS, colors.face);
  p->Ring({0.f, HEAD_CENTER_Y}, HEAD_RADIUS, lineWidth * 0.6f, colors.stick);
  // A few hairs at the back of the head.
  p->Polyline(Arc({0.f, HEAD_CENTER_Y}, {HEAD_RADIUS * 0.7f, HEAD_RADIUS * 0.7f}, 60.f, 160.f, 6), 0.04f,
              colors.stick);
  return p;
}

engine::PictureRef StickmanPictures::Arm(const StickmanColors& colors, float lineWidth) {
  auto p = Make("StickmanArm");
  // The elbow is pushed 0.03 forward for the bend. The hand ends up UPPER_ARM + LOWER_ARM = 0.78
  // below the shoulder.
  p->Polyline({{0.f, 0.f}, {0.03f, -UPPER_ARM}, {0.f, -UPPER_ARM - LOWER_ARM}}, lineWidth, colors.stick);
  p->Circle({0.f, -UPPER_ARM - LOWER_ARM}, lineWidth * 0.75f, colors.stick);
  return p;
}

engine::PictureRef StickmanPictures::UpperLeg(const StickmanColors& colors, float lineWidth) {
  auto p = Make("StickmanUpperLeg");
  // Ends at -UPPER_LEG, exactly where the template hangs the lower leg; changing one without the
  // other would open a gap at the knee.
  p->Line({0.f, 0.f}, {0.f, -UPPER_LEG}, lineWidth, colors.stick);
  return p;
}

engine::PictureRef StickmanPictures::LowerLeg(const StickmanColors& colors, float lineWidth) {
  auto p = Make("StickmanLowerLeg");
  // One polyline for shin and foot, so they join at the ankle; the foot runs 0.14 to the right,
  // the way he faces.
  p->Polyline({{0.f, 0.f}, {0.f, -LOWER_LEG}, {0.14f, -LOWER_LEG}}, lineWidth, colors.stick);
  return p;
}

engine::PictureRef StickmanPictures::Shadow() {
  auto p = Make("StickmanShadow");
  auto outline = Arc({0.f, 0.f}, {0.5f, 0.09f}, 0.f, 360.f, 24);
  // A full turn from 0 to 360 degrees ends on its starting point, so the last of the 25 points is
  // dropped; keeping it would give the polygon an edge of no length.
  outline.pop_back();
  p->Polygon(Ccw(std::move(outline)), Color{0.f, 0.f, 0.f, 0.3f});
  return p;
}

engine::PictureRef StickmanPictures::Helmet(std::string_view name) {
  auto p = Make(std::string(name));
  DrawHelmet(*p, name, false);
  return p;
}

engine::PictureRef StickmanPictures::BackHelmet(std::string_view name) {
  // The suffix keeps the two views' names apart, as in "helmet1" and "helmet1 back"; the drawing
  // itself is chosen by the plain name.
  auto p = Make(std::string(name) + " back");
  DrawHelmet(*p, name, true);
  return p;
}

engine::PictureRef StickmanPictures::Armor(std::string_view name) {
  auto p = Make(std::string(name));
  if (name == "armor1") {  // leather
    p->Polygon(Vest(), Color::Bytes(140, 90, 45));
    p->Line({-0.17f, 0.2f}, {0.17f, 0.2f}, 0.05f, Color::Bytes(90, 55, 25));
  } else if (name == "armor2") {  // chain mail
    p->Polygon(Vest(), Color::Bytes(150, 150, 160));
    // Four rows of three rings.
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Columns fall at x = -0.1, 0 and 0.1, rows at y = 0.2, 0.35, 0.5 and 0.65, which keeps
        // the rings inside the vest's outline.
        p->Ring({-0.1f + 0.1f * static_cast<float>(column), 0.2f + 0.15f * static_cast<float>(row)}, 0.04f,
                0.015f, Color::Bytes(100, 100, 110));
      }
    }
  } else if (name == "armor3") {  // plates
    p->Polygon(Vest(), Color::Bytes(50, 90, 170));
    for (int row = 0; row < 3; ++row) {
      // The seams between the plates lie at y = 0.25, 0.4 and 0.55.
      const float y = 0.25f + 0.15f * static_cast<float>(row);
      p->Line({-0.16f, y}, {0.16f, y}, 0.03f, Color::Bytes(30, 55, 110));
    }
  } else if (name == "armor4") {  // gold with an emblem
    p->Polygon(Vest(), Color::Bytes(215, 175, 55));
    p->Circle({0.02f, 0.48f}, 0.08f, Color::Bytes(180, 30, 30));
    p->Ring({0.02f, 0.48f}, 0.08f, 0.025f, Color::Bytes(150, 115, 30));
  }
  return p;
}

// The packs sit at negative x, behind the back of a figure that faces right, and their coordinates
// are the torso's.
engine::PictureRef StickmanPictures::Backpack(std::string_view name) {
  auto p = Make(std::string(name));
  const Color strap = Color::Bytes(45, 35, 25);
  if (name == "backpack1") {
    p->RoundedRect({-0.24f, 0.46f}, {0.22f, 0.4f}, 0.06f, Color::Bytes(60, 130, 60));
  } else if (name == "backpack2") {
    p->RoundedRect({-0.25f, 0.46f}, {0.24f, 0.44f}, 0.06f, Color::Bytes(125, 85, 45));
    p->RoundedRect({-0.3f, 0.36f}, {0.12f, 0.14f}, 0.03f, Color::Bytes(95, 60, 30));
  } else if (name == "backpack3") {
    p->RoundedRect({-0.27f, 0.44f}, {0.28f, 0.52f}, 0.07f, Color::Bytes(40, 80, 160));
    p->Line({-0.27f, 0.66f}, {-0.27f, 0.25f}, 0.03f, Color::Bytes(25, 50, 110));
  } else if (name == "backpack4") {  // twin tanks
    p->RoundedRect({-0.22f, 0.44f}, {0.14f, 0.5f}, 0.07f, Color::Bytes(175, 40, 40));
    p->RoundedRect({-0.35f, 0.44f}, {0.14f, 0.5f}, 0.07f, Color::Bytes(150, 30, 30));
    p->Line({-0.35f, 0.18f}, {-0.35f, 0.1f}, 0.06f, Color::Bytes(90, 90, 95));
    p->Line({-0.22f, 0.18f}, {-0.22f, 0.1f}, 0.06f, Color::Bytes(90, 90, 95));
  }
  // The strap is common to the four packs. It is added only when a pack has been drawn, since
  // otherwise an unknown name would yield a lone strap instead of an empty picture.
  if (!p->shapes.empty()) p->Line({-0.14f, 0.7f}, {0.02f, 0.68f}, 0.04f, strap);
  return p;
}

engine::PictureRef StickmanPictures::Wing() {
  auto p = Make("StickmanWing");
  // The root is at the origin, where the wing is hinged, and the tip lies up and to the left. The
  // points are listed clockwise, so Ccw reverses them.
  const std::vector<Vector2> feather = Ccw({{0.f, 0.f},
                                            {-0.22f, 0.02f},
                                            {-0.55f, 0.2f},
                                            {-0.85f, 0.62f},
                                            {-0.6f, 0.56f},
                                            {-0.66f, 0.44f},
                                            {-0.38f, 0.4f},
                                            {-0.42f, 0.28f},
                                            {-0.12f, 0.2f}});
  p->Polygon(feather, Color::Bytes(245, 245, 255));
  // Traces the leading edge from root to tip through three of the outline's own points; move those
  // points and this line together.
  p->Polyline({{0.f, 0.f}, {-0.55f, 0.2f}, {-0.85f, 0.62f}}, 0.04f, Color::Bytes(170, 180, 210));
  return p;
}

engine::PictureRef StickmanPictures::Shield() {
  auto p = Make("StickmanShield");
  p->Circle({0.f, 0.f}, 0.3f, Color::Bytes(45, 110, 200, 230));
  p->Ring({0.f, 0.f}, 0.3f, 0.06f, Color::Bytes(200, 205, 215));
  p->Line({0.f, -0.18f}, {0.f, 0.18f}, 0.06f, Color::Bytes(200, 205, 215));
  p->Line({-0.18f, 0.02f}, {0.18f, 0.02f}, 0.06f, Color::Bytes(200, 205, 215));
  return p;
}

engine::PictureRef StickmanPictures::AuraProtection() {
  auto p = Make("StickmanAuraProtection");
  // Placed by the template at y = 0.15, the circle spans -1.3 to 1.6 and so encloses the figure
  // from the feet at -1.1 to the top of the head at about 1.4.
  p->Circle({0.f, 0.f}, 1.45f, Color{1.f, 0.85f, 0.3f, 0.12f});
  p->Ring({0.f, 0.f}, 1.45f, 0.1f, Color{1.f, 0.8f, 0.2f, 0.7f});
  return p;
}

engine::PictureRef StickmanPictures::ResurrectionLight() {
  auto p = Make("StickmanResurrectionLight");
  // Two translucent beams widen from the feet up to y = 3.2. The narrow one lies over the wide
  // one, so the light looks denser in the middle.
  p->Polygon(Ccw({{-0.5f, FOOT_Y}, {0.5f, FOOT_Y}, {0.95f, 3.2f}, {-0.95f, 3.2f}}),
             Color{1.f, 0.95f, 0.6f, 0.3f});
  p->Polygon(Ccw({{-0.25f, FOOT_Y}, {0.25f, FOOT_Y}, {0.45f, 3.2f}, {-0.45f, 3.2f}}),
             Color{1.f, 1.f, 0.85f, 0.35f});
  p->Circle({0.f, 0.2f}, 0.9f, Color{1.f, 0.95f, 0.6f, 0.18f});
  return p;
}

}  // namespace content
