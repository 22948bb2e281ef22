/*
 * Draws the stickgirl's body parts and props as vector pictures, each from filled shapes laid down
 * back to front. The builders take their scale from Unit and their colours mostly from the
 * StickgirlDef, and the confetti scrap alone has a fixed size. Every body part has its joint at
 * the origin, so turning its object swings it about that joint, and things held in the hand extend
 * along -y like the arm itself. The joint constants in the header are shared with
 * StickgirlTemplate.cpp, which places the parts by them.
 */
#include "content/collectables/StickgirlPictures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/collectables/CompanionDefs.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;
using P = StickgirlPictures;

// Samples the well-known parametric heart curve at 24 points, without repeating the first one. The
// curve is 32 wide, so dividing by 32 makes the heart s wide around c. For example i = 6 gives x =
// 16, which lands at c.x + s / 2, and i = 12 gives y = -17, the tip about 0.53 s below c.
std::vector<Vector2> Heart(Vector2 c, float s) {
  std::vector<Vector2> points;
  for (int i = 0; i < 24; ++i) {
    const float t = 2.f * engine::PI * static_cast<float>(i) / 24.f;
    // The exponent is a whole number, so pow keeps the sign of a negative sine and the left half
    // comes out mirrored.
    const float x = 16.f * std::pow(std::sin(t), 3.f);
    const float y =
        13.f * std::cos(t) - 5.f * std::cos(2.f * t) - 2.f * std::cos(3.f * t) - std::cos(4.f * t);
    points.push_back({c.x + x * s / 32.f, c.y + y * s / 32.f});
  }
  return points;
}

std::shared_ptr<Picture> Make(const char* name) { return std::make_shared<Picture>(name); }

}  // namespace

// A figure 4.2 high gives a unit of 2, and the lengths in the header then double.
float StickgirlPictures::Unit(const StickgirlDef& def) { return def.height / 2.1f; }

engine::PictureRef StickgirlPictures::Torso(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlTorso");
  // The neck runs down to 0.47 u while the dress begins at 0.54 u, so the dress, drawn later,
  // covers its end and no gap shows.
  p->Line({0.f, NECK_Y * u}, {0.f, (SHOULDER_Y - 0.05f) * u}, def.lineWidth * u, def.stick);
  p->Polygon({{-0.11f * u, (SHOULDER_Y + 0.02f) * u},
              {0.11f * u, (SHOULDER_Y + 0.02f) * u},
              {0.16f * u, 0.18f * u},
              {0.34f * u, -0.2f * u},
              {-0.34f * u, -0.2f * u},
              {-0.16f * u, 0.18f * u}},
             def.dress);
  // The dress colour at three quarters of its brightness, for the hem and the belt.
  const Color trim{def.dress.r * 0.75f, def.dress.g * 0.75f, def.dress.b * 0.75f, 1.f};
  p->Line({-0.33f * u, -0.18f * u}, {0.33f * u, -0.18f * u}, 0.05f * u, trim);
  p->Line({-0.15f * u, 0.18f * u}, {0.15f * u, 0.18f * u}, 0.04f * u, trim);
  return p;
}

engine::PictureRef StickgirlPictures::Head(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlHead");
  const Vector2 c{0.f, HEAD_CENTER_Y * u};
  const float r = HEAD_RADIUS * u;
  // The ponytail behind, then the face, then the fringe over it.
  p->Polygon(
      {c + Vector2{-0.6f * r, 0.5f * r}, c + Vector2{-1.55f * r, 0.1f * r}, c + Vector2{-1.7f * r, -0.6f * r},
       c + Vector2{-1.3f * r, -0.3f * r}, c + Vector2{-0.8f * r, -0.1f * r}},
      def.hair);
  p->Circle(c, r, def.stick);
  // A smaller disc over the stick-coloured one leaves a rim 0.45 line widths thick as the outline
  // of the face.
  p->Circle(c, r - def.lineWidth * u * 0.45f, def.face);
  p->Polygon({c + Vector2{-r, 0.1f * r}, c + Vector2{-0.85f * r, 0.65f * r}, c + Vector2{-0.3f * r, 1.f * r},
              c + Vector2{0.4f * r, 0.95f * r}, c + Vector2{0.9f * r, 0.5f * r},
              c + Vector2{0.3f * r, 0.55f * r}, c + Vector2{-0.5f * r, 0.35f * r}},
             def.hair);
  // A bow on the ponytail.
  const Vector2 bow = c + Vector2{-0.75f * r, 0.45f * r};
  const Color bowColor = def.dress;
  p->Polygon({bow, bow + Vector2{-0.3f * r, 0.25f * r}, bow + Vector2{-0.3f * r, -0.2f * r}}, bowColor);
  p->Polygon({bow, bow + Vector2{0.25f * r, 0.3f * r}, bow + Vector2{0.3f * r, -0.15f * r}}, bowColor);
  // The middle point lies lowest, which bends the mouth into a smile.
  p->Polyline({c + Vector2{0.25f * r, -0.45f * r}, c + Vector2{0.45f * r, -0.52f * r},
               c + Vector2{0.65f * r, -0.4f * r}},
              0.025f * u, def.stick);
  p->Circle(c + Vector2{0.25f * r, -0.2f * r}, 0.12f * r, Color::Bytes(250, 150, 160, 180));
  return p;
}

// Measured from the neck like the head, as are the heart eyes and the tears, so all of them sit on
// the head's origin without an offset. Both eyes lie at positive x because she faces right.
engine::PictureRef StickgirlPictures::Eyes(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlEyes");
  p->Circle({EYE_FAR_X * u, EYE_Y * u}, 0.035f * u, def.stick);
  p->Circle({EYE_NEAR_X * u, EYE_Y * u}, 0.035f * u, def.stick);
  return p;
}

engine::PictureRef StickgirlPictures::HeartEyes(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlHeartEyes");
  const Color red = Color::Bytes(230, 30, 60);
  // The eye centres are 0.11 u apart and a heart is 0.1 u wide, so the two just stay clear of each
  // other.
  p->Polygon(Heart({EYE_FAR_X * u, EYE_Y * u}, 0.1f * u), red);
  p->Polygon(Heart({EYE_NEAR_X * u, EYE_Y * u}, 0.1f * u), red);
  return p;
}

engine::PictureRef StickgirlPictures::Tears(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlTears");
  const Color blue = Color::Bytes(110, 190, 255, 230);
  for (const float x : {EYE_FAR_X, EYE_NEAR_X}) {
    const Vector2 top{x * u, (EYE_Y - 0.05f) * u};
    // A drop is a triangle with its point up, closed below by a disc slightly wider than the
    // triangle's base.
    p->Polygon({top, top + Vector2{0.03f * u, -0.06f * u}, top + Vector2{-0.03f * u, -0.06f * u}}, blue);
    p->Circle(top + Vector2{0.f, -0.075f * u}, 0.032f * u, blue);
  }
  return p;
}

engine::PictureRef StickgirlPictures::Arm(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlArm");
  p->Line({0.f, 0.f}, {0.f, -ARM * u}, def.lineWidth * u, def.stick);
  p->Circle({0.f, -ARM * u}, def.lineWidth * u * 0.8f, def.stick);
  return p;
}

engine::PictureRef StickgirlPictures::Leg(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlLeg");
  // The leg is 0.81 u long, 0.04 u short of the hip's height, which leaves room below its end for
  // the thickness of the shoe.
  p->Line({0.f, 0.f}, {0.f, -(HIP_Y - 0.04f) * u}, def.lineWidth * u, def.stick);
  p->Line({0.f, -(HIP_Y - 0.04f) * u}, {0.09f * u, -(HIP_Y - 0.04f) * u}, def.lineWidth * u * 1.3f,
          def.dress);
  return p;
}

engine::PictureRef StickgirlPictures::Wand(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlWand");
  // The stem stops at 0.28 u, where the ring of radius 0.08 u around 0.36 u begins. BlowPos is put
  // at the middle of that ring.
  p->Line({0.f, 0.04f * u}, {0.f, -(WAND - 0.08f) * u}, 0.035f * u, Color::Bytes(240, 120, 190));
  p->Ring({0.f, -WAND * u}, 0.08f * u, 0.025f * u, Color::Bytes(240, 120, 190));
  p->Circle({0.f, -WAND * u}, 0.07f * u, Color::Bytes(190, 230, 255, 90));
  return p;
}

engine::PictureRef StickgirlPictures::Rocket(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlRocket");
  const Color body = Color::Bytes(220, 50, 60);
  p->Line({0.f, 0.1f * u}, {0.f, -0.12f * u}, 0.02f * u, Color::Bytes(150, 110, 70));
  p->Line({0.f, -0.12f * u}, {0.f, -(ROCKET - 0.12f) * u}, 0.09f * u, body);
  // The nose starts where the body ends, at 0.38 u, and its tip is at ROCKET, the distance
  // FireworkPos also uses.
  p->Polygon({{-0.06f * u, -(ROCKET - 0.12f) * u}, {0.06f * u, -(ROCKET - 0.12f) * u}, {0.f, -ROCKET * u}},
             Color::Bytes(255, 210, 80));
  return p;
}

engine::PictureRef StickgirlPictures::FlagPole(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlFlagPole");
  p->Line({0.f, 0.15f * u}, {0.f, -POLE * u}, 0.035f * u, Color::Bytes(150, 110, 70));
  p->Circle({0.f, -POLE * u}, 0.04f * u, Color::Bytes(230, 200, 90));
  return p;
}

engine::PictureRef StickgirlPictures::FlagCloth(const StickgirlDef& def) {
  const float u = Unit(def);
  auto p = Make("StickgirlFlagCloth");
  // Hangs off the pole to the flag's +x, its top edge waving.
  p->Polygon({{0.f, 0.f},
              {0.15f * u, 0.04f * u},
              {0.3f * u, -0.02f * u},
              {0.45f * u, 0.03f * u},
              {0.45f * u, 0.3f * u},
              {0.3f * u, 0.25f * u},
              {0.15f * u, 0.31f * u},
              {0.f, 0.28f * u}},
             def.flag);
  return p;
}

engine::PictureRef StickgirlPictures::ConfettiPiece(Color color) {
  auto p = Make("Confetti");
  // Not scaled by the stickgirl's unit, so the scraps keep their size when her height changes.
  p->Rectangle({0.f, 0.f}, {0.22f, 0.12f}, color);
  return p;
}

}  // namespace content
