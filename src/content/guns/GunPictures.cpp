/*
 * Draws the guns, the arm, the muzzle flash and the aiming mark as pictures made of simple shapes.
 * Gun picks a drawing function by name; that function draws through a Pen, which applies the
 * look's scale, and returns the muzzle in unscaled units, which Gun then scales the same way.
 * Where shapes overlap, the order of the calls matters, as later ones are meant to lie on top.
 */
#include "content/guns/GunPictures.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// These two stay the same whatever the GunLook says; only its body and accent colours vary by gun.
const Color STEEL = Color::Bytes(150, 154, 162);
const Color DARK = Color::Bytes(30, 31, 35);

// Every point of a shape scaled about the grip.
class Pen {
 public:
  Pen(Picture& picture, float scale) : picture_(picture), scale_(scale) {}
  void Box(Vector2 min, Vector2 max, Color color, float corner = 0.f) {
    // RoundedRect takes a centre and a size. At scale 1 the pistol's box from {-0.07, 0.04} to
    // {0.25, 0.11} becomes centre {0.09, 0.075} and size {0.32, 0.07}.
    picture_.RoundedRect((min + max) * (0.5f * scale_), (max - min) * scale_, corner * scale_, color);
  }
  void Shape(std::vector<Vector2> points, Color color) {
    // The points came by value, so scaling them in place changes only this copy.
    for (Vector2& p : points) p = p * scale_;
    picture_.Polygon(std::move(points), color);
  }
  void Stroke(Vector2 a, Vector2 b, float width, Color color) {
    picture_.Line(a * scale_, b * scale_, width * scale_, color);
  }
  void Dot(Vector2 c, float radius, Color color) { picture_.Circle(c * scale_, radius * scale_, color); }
  void Hoop(Vector2 c, float radius, float width, Color color) {
    picture_.Ring(c * scale_, radius * scale_, width * scale_, color);
  }

 private:
  // Held by reference: the picture must outlive the pen.
  Picture& picture_;
  float scale_;
};

// Muzzles sit on the barrel's axis, a little above the grip.
Vector2 Pistol(Pen& pen, const GunLook& look) {
  pen.Shape({{-0.05f, 0.05f}, {0.04f, 0.05f}, {0.02f, -0.09f}, {-0.08f, -0.09f}}, look.accent);
  pen.Hoop({0.045f, 0.015f}, 0.03f, 0.015f, look.body);
  pen.Box({-0.07f, 0.04f}, {0.25f, 0.11f}, look.body, 0.01f);
  pen.Stroke({0.f, 0.1f}, {0.2f, 0.1f}, 0.012f, STEEL);
  // The right end of the barrel box at half its height: (0.04 + 0.11) / 2 = 0.075. Move this point
  // whenever the barrel changes, or flash and bullets leave from the wrong place.
  return {0.25f, 0.075f};
}

Vector2 Revolver(Pen& pen, const GunLook& look) {
  pen.Shape({{-0.06f, 0.06f}, {0.03f, 0.05f}, {0.f, -0.1f}, {-0.1f, -0.09f}}, look.accent);
  pen.Box({-0.05f, 0.03f}, {0.1f, 0.12f}, look.body, 0.02f);
  pen.Box({0.1f, 0.06f}, {0.36f, 0.1f}, STEEL, 0.01f);
  pen.Dot({0.04f, 0.075f}, 0.038f, STEEL);
  pen.Dot({0.04f, 0.075f}, 0.014f, look.body);
  pen.Hoop({0.05f, 0.005f}, 0.028f, 0.014f, look.body);
  return {0.36f, 0.08f};
}

Vector2 Rifle(Pen& pen, const GunLook& look) {
  pen.Shape({{-0.46f, -0.02f}, {-0.2f, 0.04f}, {-0.2f, 0.1f}, {-0.44f, 0.07f}}, look.accent);
  pen.Shape({{-0.05f, 0.05f}, {0.02f, 0.05f}, {0.f, -0.08f}, {-0.08f, -0.07f}}, look.accent);
  pen.Box({-0.2f, 0.03f}, {0.3f, 0.12f}, look.body, 0.01f);
  pen.Shape({{0.07f, 0.04f}, {0.15f, 0.04f}, {0.22f, -0.12f}, {0.14f, -0.14f}}, DARK);
  pen.Box({0.17f, 0.04f}, {0.32f, 0.1f}, look.accent, 0.02f);
  pen.Stroke({0.3f, 0.085f}, {0.56f, 0.085f}, 0.03f, look.body);
  pen.Stroke({0.48f, 0.085f}, {0.48f, 0.13f}, 0.02f, look.body);
  // Just past the barrel's stroke, which ends at x 0.56 on the same height.
  return {0.57f, 0.085f};
}

Vector2 Shotgun(Pen& pen, const GunLook& look) {
  pen.Shape({{-0.42f, -0.03f}, {-0.08f, 0.05f}, {-0.08f, 0.11f}, {-0.4f, 0.06f}}, look.accent);
  pen.Shape({{-0.05f, 0.05f}, {0.02f, 0.05f}, {0.f, -0.07f}, {-0.08f, -0.06f}}, look.accent);
  pen.Box({-0.1f, 0.04f}, {0.14f, 0.12f}, look.body, 0.01f);
  pen.Box({0.14f, 0.075f}, {0.62f, 0.11f}, STEEL, 0.008f);
  pen.Box({0.14f, 0.045f}, {0.56f, 0.07f}, look.body, 0.008f);
  pen.Box({0.26f, 0.025f}, {0.44f, 0.08f}, look.accent, 0.02f);
  return {0.62f, 0.092f};
}

Vector2 MachineGun(Pen& pen, const GunLook& look) {
  pen.Shape({{-0.4f, 0.f}, {-0.18f, 0.04f}, {-0.18f, 0.12f}, {-0.4f, 0.1f}}, look.body);
  pen.Shape({{-0.05f, 0.05f}, {0.02f, 0.05f}, {0.f, -0.08f}, {-0.08f, -0.07f}}, DARK);
  pen.Box({-0.2f, 0.02f}, {0.3f, 0.15f}, look.body, 0.02f);
  pen.Dot({0.1f, -0.03f}, 0.085f, DARK);
  pen.Dot({0.1f, -0.03f}, 0.04f, look.accent);
  pen.Box({0.3f, 0.055f}, {0.5f, 0.115f}, DARK, 0.01f);
  // Centres run from x 0.33 to 0.49, along the dark box that spans 0.3 to 0.5.
  for (int i = 0; i < 5; ++i) pen.Dot({0.33f + 0.04f * static_cast<float>(i), 0.085f}, 0.011f, STEEL);
  pen.Stroke({0.5f, 0.085f}, {0.64f, 0.085f}, 0.025f, look.body);
  return {0.65f, 0.085f};
}

Vector2 Minigun(Pen& pen, const GunLook& look) {
  pen.Box({-0.22f, 0.0f}, {0.16f, 0.17f}, look.body, 0.03f);
  pen.Shape({{-0.04f, 0.02f}, {0.03f, 0.02f}, {0.01f, -0.09f}, {-0.07f, -0.08f}}, DARK);
  pen.Box({-0.2f, 0.13f}, {0.05f, 0.19f}, look.accent, 0.02f);
  // Barrels 0.022 wide and 0.035 apart leave gaps of 0.013 between them. The two boxes drawn next
  // are the bands across them, slightly taller than the bundle.
  for (const float y : {0.05f, 0.085f, 0.12f}) pen.Stroke({0.16f, y}, {0.62f, y}, 0.022f, STEEL);
  pen.Box({0.2f, 0.03f}, {0.25f, 0.14f}, look.body, 0.01f);
  pen.Box({0.52f, 0.03f}, {0.56f, 0.14f}, look.body, 0.01f);
  // On the axis of the middle barrel, 0.01 past its end.
  return {0.63f, 0.085f};
}

}  // namespace

GunShape GunPictures::Gun(std::string_view gunName, const GunLook& look) {
  auto picture = std::make_shared<Picture>(std::string(gunName));
  Pen pen(*picture, look.scale);
  Vector2 muzzle;
  if (gunName == "gun2") {
    muzzle = Revolver(pen, look);
  } else if (gunName == "gun3") {
    muzzle = Rifle(pen, look);
  } else if (gunName == "gun4") {
    muzzle = Shotgun(pen, look);
  } else if (gunName == "gun5") {
    muzzle = MachineGun(pen, look);
  } else if (gunName == "suv") {
    muzzle = Minigun(pen, look);
  } else {
    // "gun1" has no branch of its own and lands here with every unknown name, so a misspelt gun
    // shows a pistol instead of failing.
    muzzle = Pistol(pen, look);
  }
  // The pen scaled the shapes but not the returned point. At scale 2 the pistol's muzzle {0.25,
  // 0.075} becomes {0.5, 0.15}, still at the end of its barrel.
  return {std::move(picture), muzzle * look.scale};
}

engine::PictureRef GunPictures::Arm(Vector2 elbow, Vector2 hand, float width, Color color) {
  auto picture = std::make_shared<Picture>("GunArm");
  picture->Polyline({{0.f, 0.f}, elbow, hand}, width, color);
  // Half as wide again as the arm's stroke, so the hand covers the stroke's end.
  picture->Circle(hand, width * 0.75f, color);
  return picture;
}

engine::PictureRef GunPictures::MuzzleFlash(float length, Color color) {
  auto picture = std::make_shared<Picture>("MuzzleFlash");
  // Half the height of the main flame. A length of 0.26 gives 0.091, so the flame is 0.182 high at
  // its widest.
  const float w = length * 0.35f;
  const Color core = Color::Lerp(color, Color::White(), 0.6f);
  picture->Polygon({{0.f, 0.f}, {length * 0.35f, -w}, {length, 0.f}, {length * 0.35f, w}}, color);
  // A shorter, taller kite: its side tips reach 1.2 w but sit nearer the muzzle, so they stick out
  // of the main flame as spikes.
  picture->Polygon({{0.f, 0.f}, {length * 0.2f, -w * 1.2f}, {length * 0.3f, 0.f}, {length * 0.2f, w * 1.2f}},
                   color);
  picture->Circle({length * 0.18f, 0.f}, w * 0.6f, core);
  return picture;
}

engine::PictureRef GunPictures::AimMark(float radius, Color color) {
  auto picture = std::make_shared<Picture>("Aim");
  const float stroke = radius * 0.22f;
  picture->Ring({0.f, 0.f}, radius, stroke, color);
  // The four lines cross the ring from 0.45 to 1.45 radii. For a radius of 0.16 they run from
  // 0.072 to 0.232, leaving a gap around the centre dot and making the mark larger than its radius
  // suggests.
  const float inner = radius * 0.45f;
  const float outer = radius * 1.45f;
  picture->Line({inner, 0.f}, {outer, 0.f}, stroke, color);
  picture->Line({-inner, 0.f}, {-outer, 0.f}, stroke, color);
  picture->Line({0.f, inner}, {0.f, outer}, stroke, color);
  picture->Line({0.f, -inner}, {0.f, -outer}, stroke, color);
  picture->Circle({0.f, 0.f}, stroke * 0.7f, color);
  return picture;
}

}  // namespace content
