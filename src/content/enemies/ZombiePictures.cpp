/*
 * Draws the parts of a zombie as vector pictures, taking sizes from the look's height, girth and
 * line width so that a figure scales as a whole. Make calls one function per part and gathers the
 * results in a ZombieArt, while ArtFor keeps what Make returned in a list and hands it out again
 * for an equal look. Within a picture the order of the calls matters, as later shapes lie over
 * earlier ones. Each limb or piece is drawn around its own joint at the origin, with x pointing
 * ahead, so the rig can turn it without further offsets.
 */
#include "content/enemies/ZombiePictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// A factor below 1 darkens and one above 1 lightens; the alpha stays. Nothing is clamped here, so
// a lightening factor has to suit its colour: STEEL's blue of 184 at 1.25 comes to 230, still
// below 255.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

constexpr Color EYE_WHITE = Color::Bytes(245, 236, 200);
constexpr Color TOOTH = Color::Bytes(235, 225, 190);
constexpr Color STAIN = Color::Bytes(110, 20, 20, 200);
constexpr Color WOOD = Color::Bytes(132, 88, 50);
constexpr Color STEEL = Color::Bytes(170, 176, 184);
constexpr Color NAIL = Color::Bytes(90, 92, 98);

// Outlines must run counter-clockwise; designers' point lists need not.
std::vector<Vector2> CounterClockwise(std::vector<Vector2> points) {
  // The shoelace sum gives twice the signed area, positive for counter-clockwise points with y up.
  // For (0,0), (1,0), (1,1) the terms are 0, 1 and 0, so the order stays; the same points reversed
  // sum to -1 and are turned round.
  float area = 0.f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    // The modulo joins the last point back to the first, without which the sum would miss the
    // closing edge.
    const Vector2 b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0.f) std::reverse(points.begin(), points.end());
  return points;
}

// Filled outlines in this file go through here, so the point lists below may run either way round.
void Poly(Picture& p, std::vector<Vector2> points, Color color) {
  p.Polygon(CounterClockwise(std::move(points)), color);
}

// Points of an ellipse turned by degrees, from angle from to angle to (degrees).
std::vector<Vector2> Arc(Vector2 center, Vector2 radii, float from, float to, int steps, float turn = 0.f) {
  std::vector<Vector2> points;
  const float c = std::cos(turn * engine::DEG_TO_RAD), s = std::sin(turn * engine::DEG_TO_RAD);
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included, so 16 steps from 0 to 180 degrees give 17 points, 11.25 degrees
    // apart. The number of steps must be above 0, as it divides.
    const float a =
        (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * engine::DEG_TO_RAD;
    const Vector2 q{radii.x * std::cos(a), radii.y * std::sin(a)};
    // The point is turned after the radii have stretched it, which tilts the whole ellipse about
    // its centre instead of moving the start along the curve.
    points.push_back({center.x + q.x * c - q.y * s, center.y + q.x * s + q.y * c});
  }
  return points;
}

// Offsets are in head radii from the centre of the head, so a hat fits a head of any size. With
// "none" no branch matches and nothing is drawn.
void Hat(Picture& p, const ZombieLook& look, float r) {
  const Color hat = look.hatColor;
  if (look.hat == "helmet") {
    Poly(p, Arc({0.f, r * 0.15f}, {r * 1.1f, r * 1.f}, 0.f, 180.f, 16), hat);
    // The brim is centred slightly ahead of the head: it runs from -1.17 to 1.33 radii and so
    // sticks out further over the face than behind.
    p.RoundedRect({r * 0.08f, r * 0.16f}, {r * 2.5f, r * 0.24f}, r * 0.1f, Shade(hat, 0.75f));
    p.Line({-r * 0.5f, r * 0.65f}, {r * 0.2f, r * 0.95f}, r * 0.08f, Shade(hat, 1.25f));
  } else if (look.hat == "cap") {
    Poly(p, Arc({0.f, r * 0.3f}, {r * 1.02f, r * 0.85f}, 0.f, 180.f, 14), hat);
    Poly(p, {{r * 0.5f, r * 0.28f}, {r * 1.7f, r * 0.2f}, {r * 1.65f, r * 0.38f}, {r * 0.5f, r * 0.5f}},
         Shade(hat, 0.8f));
  } else if (look.hat == "bandana") {
    p.Line({-r * 0.95f, r * 0.5f}, {r * 0.95f, r * 0.55f}, r * 0.3f, hat);
    p.Line({-r * 0.95f, r * 0.5f}, {-r * 1.55f, r * 0.1f}, r * 0.16f, Shade(hat, 0.85f));
    p.Line({-r * 0.95f, r * 0.5f}, {-r * 1.5f, r * 0.62f}, r * 0.16f, Shade(hat, 0.85f));
  } else if (look.hat == "hair") {
    for (int i = 0; i < 6; ++i) {
      // Six strands stand from 150 degrees at the back of the scalp to 40 at the front, 22 apart.
      // Each tip is turned 0.25 radians less than its root, so the hair leans forward.
      const float a = (150.f - 22.f * static_cast<float>(i)) * engine::DEG_TO_RAD;
      const Vector2 root{r * 0.9f * std::cos(a), r * 0.9f * std::sin(a)};
      const Vector2 tip{r * 1.45f * std::cos(a - 0.25f), r * 1.45f * std::sin(a - 0.25f)};
      // The middle point is pushed ahead by 0.12 radii, which bends the strand instead of leaving
      // it straight.
      p.Polyline({root, {(root.x + tip.x) * 0.5f + r * 0.12f, (root.y + tip.y) * 0.5f}, tip}, r * 0.09f, hat);
    }
  } else if (look.hat == "horns") {
    // The horn tips stand 2.1 and 2.15 radii above the centre of the head. ZombieRig::CanvasHeight
    // leaves room for them, so taller horns need a change there too.
    Poly(p,
         {{-r * 0.75f, r * 0.55f},
          {-r * 0.3f, r * 0.82f},
          {-r * 0.55f, r * 1.5f},
          {-r * 1.25f, r * 2.1f},
          {-r * 1.05f, r * 1.35f}},
         hat);
    Poly(p,
         {{r * 0.15f, r * 0.9f},
          {r * 0.55f, r * 0.7f},
          {r * 0.85f, r * 1.4f},
          {r * 0.75f, r * 2.15f},
          {r * 0.35f, r * 1.5f}},
         hat);
  }
}

engine::PictureRef Head(const ZombieLook& look) {
  auto picture = std::make_shared<Picture>("ZombieHead");
  Picture& p = *picture;
  const float r = look.HeadRadius();
  // Hair and bandana go under the skin, so the strands' roots at 0.9 radii are hidden by the face;
  // the other hats are drawn last and lie over it.
  if (look.hat == "hair" || look.hat == "bandana") Hat(p, look, r);
  p.Circle({}, r, look.skin);
  p.Circle({-r * 0.35f, r * 0.3f}, r * 0.32f, Shade(look.skin, 0.82f));  // a rotting patch
  p.Ring({}, r, look.lineWidth * 0.35f, look.outline);
  // Two mismatched eyes looking ahead, and a jagged mouth.
  p.Circle({r * 0.3f, r * 0.18f}, r * 0.27f, EYE_WHITE);
  p.Circle({r * 0.4f, r * 0.16f}, r * 0.12f, look.eye);
  p.Circle({r * 0.76f, r * 0.24f}, r * 0.17f, EYE_WHITE);
  p.Circle({r * 0.81f, r * 0.22f}, r * 0.08f, look.eye);
  p.Polyline({{r * 0.12f, -r * 0.45f},
              {r * 0.32f, -r * 0.34f},
              {r * 0.5f, -r * 0.5f},
              {r * 0.7f, -r * 0.36f},
              {r * 0.88f, -r * 0.44f}},
             r * 0.09f, look.outline);
  for (float x : {0.3f, 0.55f, 0.75f}) p.Line({r * x, -r * 0.36f}, {r * x, -r * 0.5f}, r * 0.07f, TOOTH);
  // Stitches over the scalp.
  p.Line({-r * 0.65f, r * 0.45f}, {-r * 0.1f, r * 0.85f}, r * 0.06f, look.outline);
  // Short cross stitches sit at the quarter points of the scar drawn above. Halfway, t = 0.5 gives
  // (-0.375, 0.65) radii, the middle of that line; if the scar moves, these numbers must move with
  // it.
  for (float t : {0.25f, 0.5f, 0.75f}) {
    const Vector2 at{-r * 0.65f + r * 0.55f * t, r * 0.45f + r * 0.4f * t};
    p.Line({at.x - r * 0.08f, at.y + r * 0.1f}, {at.x + r * 0.08f, at.y - r * 0.1f}, r * 0.05f, look.outline);
  }
  if (look.hat != "hair" && look.hat != "bandana") Hat(p, look, r);
  return picture;
}

engine::PictureRef Torso(const ZombieLook& look) {
  auto picture = std::make_shared<Picture>("ZombieTorso");
  Picture& p = *picture;
  const float t = look.TorsoLength();
  const float w = look.TorsoWidth();
  // The neck starts inside the shirt and ends 0.3 head radii above the lower edge of the head, so
  // no gap opens at either joint when the head or torso turns.
  p.Line({0.f, t * 0.85f}, {0.f, t + look.NeckLength() + look.HeadRadius() * 0.3f}, look.lineWidth,
         look.skin);
  // A shirt with a torn hem.
  Poly(p,
       {{-w * 0.45f, t * 0.05f},
        {-w * 0.25f, -t * 0.04f},
        {-w * 0.05f, t * 0.06f},
        {w * 0.15f, -t * 0.05f},
        {w * 0.35f, t * 0.04f},
        {w * 0.47f, -t * 0.02f},
        {w * 0.52f, t * 0.96f},
        {w * 0.25f, t * 1.02f},
        {-w * 0.25f, t * 1.02f},
        {-w * 0.5f, t * 0.96f}},
       look.shirt);
  // The torso width already contains the girth; the belly comes on top for stout builds. It
  // reaches 0.58 widths ahead, a little past the front of the shirt, which is near 0.49 at that
  // height.
  if (look.girth > 1.3f) p.Circle({w * 0.22f, t * 0.36f}, w * 0.36f, Shade(look.shirt, 1.08f));  // a belly
  p.Circle({w * 0.15f, t * 0.58f}, w * 0.12f, look.skin);                                        // a tear
  p.Circle({-w * 0.2f, t * 0.3f}, w * 0.1f, STAIN);
  p.Line({-w * 0.1f, t * 0.72f}, {w * 0.05f, t * 0.5f}, look.lineWidth * 0.3f, Shade(look.shirt, 0.6f));
  // The belt covers the upper part of the torn hem, down to 0.02 torso lengths below the hip, and
  // leaves the tips of the rags hanging out under it.
  p.RoundedRect({0.f, t * 0.02f}, {w * 0.95f, t * 0.08f}, 0.f, Shade(look.pants, 0.7f));  // the belt
  return picture;
}

// The arm hangs straight down from the shoulder, and the rig gives it its angle. The claws are
// drawn whether or not the hand holds a weapon.
engine::PictureRef Arm(const ZombieLook& look, float shade) {
  auto picture = std::make_shared<Picture>("ZombieArm");
  Picture& p = *picture;
  const float a = look.ArmLength();
  const float lw = look.lineWidth;
  const Color skin = Shade(look.skin, shade);
  p.Line({}, {0.f, -a}, lw, skin);
  p.Line({}, {0.f, -a * 0.35f}, lw * 1.7f, Shade(look.shirt, shade));
  p.Circle({0.f, -a}, lw * 0.75f, skin);
  // Claws past the hand.
  for (float dx : {-0.5f, 0.f, 0.5f}) {
    // The claws spread and lean ahead: from -0.5, 0 and 0.5 line widths at the hand they end at
    // -0.4, 0.4 and 1.2. The factor of 1 gives them the same colour on both arms.
    p.Line({dx * lw, -a - lw * 0.3f}, {dx * lw * 1.6f + lw * 0.4f, -a - lw * 1.1f}, lw * 0.28f,
           Shade(look.outline, 1.f));
  }
  return picture;
}

engine::PictureRef Leg(const ZombieLook& look, float shade, bool talons) {
  auto picture = std::make_shared<Picture>("ZombieLeg");
  Picture& p = *picture;
  const float l = look.LegLength();
  const float lw = look.lineWidth;
  const Color pants = Shade(look.pants, shade);
  // The leg stops half a line width above its full length, because the shoe, one line width thick,
  // is centred there and brings the sole exactly to the leg's length.
  p.Line({}, {0.f, -l + lw * 0.5f}, lw * 1.25f, pants);
  p.Line({0.f, -l * 0.74f}, {0.f, -l + lw * 0.5f}, lw * 0.9f, Shade(look.skin, shade));  // torn trousers
  // This ragged cuff goes over the bare shin, so that the skin seems to come out of the trouser
  // leg.
  Poly(p,
       {{-lw * 0.7f, -l * 0.7f},
        {lw * 0.7f, -l * 0.7f},
        {lw * 0.55f, -l * 0.78f},
        {lw * 0.1f, -l * 0.74f},
        {-lw * 0.4f, -l * 0.8f}},
       pants);
  if (talons) {
    for (float dx : {-0.4f, 0.3f, 1.f}) {
      // One talon points back and two ahead, ending at -0.64, 0.48 and 1.6 line widths. They reach
      // 0.6 line widths below the leg's length, past where a shoe would end.
      p.Line({0.f, -l + lw * 0.5f}, {dx * lw * 1.6f, -l - lw * 0.6f}, lw * 0.35f, look.outline);
    }
  } else {
    p.Line({-lw * 0.3f, -l + lw * 0.5f}, {look.height * 0.09f, -l + lw * 0.5f}, lw,
           look.outline);  // the shoe
  }
  return picture;
}

// The grip is at the origin and the weapon points down, in line with the arm that holds it. The
// rig's collider for held weapons is sized to these shapes, so a longer weapon needs a longer box
// there.
engine::PictureRef Weapon(const ZombieLook& look) {
  const float h = look.height;
  if (look.weapon == "club") {
    auto picture = std::make_shared<Picture>("ZombieClub");
    Picture& p = *picture;
    Poly(p,
         {{-h * 0.02f, h * 0.05f}, {h * 0.02f, h * 0.05f}, {h * 0.05f, -h * 0.3f}, {-h * 0.05f, -h * 0.3f}},
         WOOD);
    for (float y : {-0.14f, -0.2f, -0.26f}) p.Circle({h * 0.03f, h * y}, h * 0.01f, NAIL);
    return picture;
  }
  if (look.weapon == "cleaver") {
    auto picture = std::make_shared<Picture>("ZombieCleaver");
    Picture& p = *picture;
    p.Line({0.f, h * 0.03f}, {0.f, -h * 0.06f}, h * 0.025f, Shade(WOOD, 0.7f));
    p.RoundedRect({h * 0.03f, -h * 0.15f}, {h * 0.11f, h * 0.18f}, h * 0.01f, STEEL);
    p.Line({h * 0.085f, -h * 0.07f}, {h * 0.085f, -h * 0.23f}, h * 0.012f, Shade(STEEL, 1.25f));
    p.Circle({h * 0.02f, -h * 0.19f}, h * 0.012f, STAIN);
    return picture;
  }
  // Claws and talons end here. The rig takes the null picture as a sign that the strike comes from
  // the bare hand or foot.
  return nullptr;
}

// Both wings of a look are null or both are drawn, since the shade has no part in that choice; the
// rig counts on it and tests one of them.
engine::PictureRef Wing(const ZombieLook& look, float shade) {
  if (look.wings == "none") return nullptr;
  auto picture = std::make_shared<Picture>("ZombieWing");
  Picture& p = *picture;
  const float s = look.height * 0.5f;
  const Color color = Shade(look.wingColor, shade);
  if (look.wings == "bat") {
    Poly(p,
         {{0.f, 0.f},
          {s * 0.05f, s * 0.3f},
          {-s * 0.2f, s * 0.85f},
          {-s * 0.75f, s * 0.75f},
          {-s * 0.62f, s * 0.45f},
          {-s * 0.48f, s * 0.52f},
          {-s * 0.38f, s * 0.25f},
          {-s * 0.22f, s * 0.3f},
          {-s * 0.12f, s * 0.05f}},
         color);
    p.Polyline({{0.f, 0.f}, {-s * 0.2f, s * 0.85f}, {-s * 0.75f, s * 0.75f}}, look.lineWidth * 0.35f,
               look.outline);
    // A finger bone from the wing's top corner to the notch in its trailing edge; both ends are
    // corners of the polygon above.
    p.Line({-s * 0.2f, s * 0.85f}, {-s * 0.48f, s * 0.52f}, look.lineWidth * 0.25f, look.outline);
  } else {
    // Wings other than "bat" are drawn as insect wings: an ellipse tilted by 35 degrees and partly
    // see-through, so that the body shows behind it.
    Poly(p, Arc({-s * 0.32f, s * 0.38f}, {s * 0.45f, s * 0.17f}, 0.f, 360.f, 20, 35.f),
         WithAlpha(color, 0.6f));
    p.Line({0.f, 0.f}, {-s * 0.62f, s * 0.62f}, look.lineWidth * 0.2f, look.outline);
    p.Line({-s * 0.3f, s * 0.3f}, {-s * 0.5f, s * 0.3f}, look.lineWidth * 0.15f, look.outline);
  }
  return picture;
}

engine::PictureRef Parachute(const ZombieLook& look) {
  auto picture = std::make_shared<Picture>("ZombieParachute");
  Picture& p = *picture;
  const float h = look.height;
  // Heights count from the feet. The canopy's rim hangs at 1.5 heights and its top at 1.78, so a
  // figure of 1.85 units has them at about 2.78 and 3.29.
  const float bottom = h * 1.5f;
  const Vector2 radii{h * 0.48f, h * 0.28f};
  // The strings end in the hands as the falling pose holds them up (arms spread about the head).
  const Vector2 farHand{-h * 0.17f, h * 1.03f};
  // These points are fixed in the picture and do not follow the arms, so a change to the falling
  // pose must be carried over here.
  const Vector2 nearHand{h * 0.16f, h * 1.04f};
  for (float x : {-0.9f, -0.35f, 0.35f, 0.9f}) {
    p.Line({radii.x * x, bottom}, x < 0.f ? farHand : nearHand, 0.015f, look.outline);
  }
  // The canopy and its rim are drawn after the strings, covering their upper ends.
  Poly(p, Arc({0.f, bottom}, radii, 0.f, 180.f, 18), look.parachuteColor);
  Poly(p, Arc({0.f, bottom}, {radii.x * 0.35f, radii.y}, 0.f, 180.f, 10), Shade(look.parachuteColor, 1.3f));
  p.Line({-radii.x, bottom}, {radii.x, bottom}, 0.03f, Shade(look.parachuteColor, 0.7f));
  return picture;
}

engine::PictureRef Shadow(const ZombieLook& look) {
  auto picture = std::make_shared<Picture>("ZombieShadow");
  // The shadow widens with the build only above a girth of 1.25, where 0.8 times the girth passes
  // 1. At a height of 1.85 its half width is 0.37 for a girth of 1 and 0.592 for a girth of 2.
  const float w = look.height * 0.2f * std::max(1.f, look.girth * 0.8f);
  Poly(*picture, Arc({0.f, 0.02f}, {w, w * 0.2f}, 0.f, 360.f, 20), Color::Bytes(0, 0, 0, 90));
  return picture;
}

}  // namespace

// The far limbs and wing get a factor below 1 and the near ones get 1, which sets the two sides
// apart when they overlap.
ZombieArt ZombiePictures::Make(const ZombieLook& look) {
  const bool talons = look.weapon == "talons";
  ZombieArt art;
  art.head = Head(look);
  art.torso = Torso(look);
  art.farArm = Arm(look, 0.82f);
  art.nearArm = Arm(look, 1.f);
  art.farLeg = Leg(look, 0.82f, talons);
  art.nearLeg = Leg(look, 1.f, talons);
  art.weapon = Weapon(look);
  art.farWing = Wing(look, 0.8f);
  art.nearWing = Wing(look, 1.f);
  art.parachute = Parachute(look);
  art.shadow = Shadow(look);
  return art;
}

const ZombieArt& ZombiePictures::ArtFor(const ZombieLook& look) {
  // Few looks per game: a short list searched in order.
  static std::vector<std::pair<ZombieLook, std::unique_ptr<ZombieArt>>> made;
  // Looks are compared field by field, the sorting order included, so two looks that differ in
  // nothing else still get separate pictures.
  for (const auto& [known, art] : made) {
    if (known == look) return *art;
  }
  made.emplace_back(look, std::make_unique<ZombieArt>(Make(look)));
  // The list holds pointers, so the art stays where it is when the list grows, and references
  // handed out earlier remain valid.
  return *made.back().second;
}

}  // namespace content
