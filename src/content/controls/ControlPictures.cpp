/*
 * Draws the faces of the controls and the tutorial's pictures as vector shapes in a unit square
 * centred on the origin, with y pointing up. Round faces start from Face, which lays down the disc
 * and rim, and then add their icon; the gun plate, the cool-down disc, the arrow and the pig start
 * from an empty Picture. Later shapes cover earlier ones, so the order of the calls is part of
 * each drawing. Nothing is cached: a call builds a new picture.
 */
#include "content/controls/ControlPictures.h"

#include <cmath>
#include <memory>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

const Color ICON = Color::White();
const Color RIM = Color::Bytes(255, 255, 255, 200);

// Samples an arc, in degrees counter-clockwise from the +x axis, into steps + 1 points with both
// ends included. steps must be above zero, since it divides. The reload arc, 40 to 320 in 14
// steps, gives 15 points 20 degrees apart.
std::vector<Vector2> Ellipse(Vector2 center, Vector2 radii, float from = 0.f, float to = 360.f,
                             int steps = 24) {
  std::vector<Vector2> points;
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * engine::DEG_TO_RAD;
    points.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
  }
  // On a full turn the last sample falls on the first, so it is dropped: the default 24 steps
  // yield 24 distinct corners. An open arc keeps both ends, which the reload arrow and the mine's
  // dome need.
  if (to - from >= 360.f) points.pop_back();
  return points;
}

// A face: a translucent disc of the button's colour with a light rim.
std::shared_ptr<Picture> Face(const char* name, Color disc) {
  auto p = std::make_shared<Picture>(name);
  p->Circle({0.f, 0.f}, 0.5f, disc);
  p->Ring({0.f, 0.f}, 0.47f, 0.04f, RIM);
  return p;
}

}  // namespace

engine::PictureRef ControlPictures::MoveFace(bool pointsRight) {
  auto p = Face(pointsRight ? "MoveRight" : "MoveLeft", Color::Bytes(20, 22, 28, 170));
  // Mirrors the triangle through x: the tip is at 0.2 for right and -0.2 for left. The mirrored
  // points run round the other way, so Polygon has to take either winding.
  const float s = pointsRight ? 1.f : -1.f;
  p->Polygon({{-0.14f * s, -0.22f}, {0.2f * s, 0.f}, {-0.14f * s, 0.22f}}, ICON);
  return p;
}

engine::PictureRef ControlPictures::ReloadFace() {
  auto p = Face("Reload", Color::Bytes(20, 22, 28, 170));
  std::vector<Vector2> arc = Ellipse({0.f, 0.f}, {0.24f, 0.24f}, 40.f, 320.f, 14);
  p->Polyline(arc, 0.07f, ICON);
  // The arc ends at 320 degrees, about (0.18, -0.15). The head is placed relative to that point
  // and follows a change of radius, but its slant is fixed and does not turn with the end angle.
  const Vector2 tip = arc.back();
  p->Polygon({{tip.x - 0.1f, tip.y + 0.01f}, {tip.x + 0.08f, tip.y + 0.1f}, {tip.x + 0.05f, tip.y - 0.11f}},
             ICON);
  return p;
}

engine::PictureRef ControlPictures::SwitchGunFace() {
  auto p = std::make_shared<Picture>("SwitchGun");
  p->RoundedRect({0.f, 0.f}, {1.f, 0.5f}, 0.12f, Color::Bytes(20, 22, 28, 170));
  // The arrows keep to the upper right, x 0.21 to 0.47 and y 0.04 to 0.2, which leaves the rest of
  // the plate for the gun's icon.
  p->Polyline({{0.26f, 0.16f}, {0.42f, 0.16f}}, 0.035f, RIM);
  p->Polygon({{0.42f, 0.2f}, {0.47f, 0.16f}, {0.42f, 0.12f}}, RIM);
  p->Polyline({{0.42f, 0.08f}, {0.26f, 0.08f}}, 0.035f, RIM);
  p->Polygon({{0.26f, 0.12f}, {0.21f, 0.08f}, {0.26f, 0.04f}}, RIM);
  return p;
}

engine::PictureRef ControlPictures::MineFace() {
  auto p = Face("MineFace", Color::Bytes(120, 40, 30, 200));
  // Half an ellipse, 13 points from the right end over the top to the left, closed by a flat edge
  // at y = -0.06. The base plate reaches up to -0.05 and so hides that edge.
  std::vector<Vector2> dome = Ellipse({0.f, -0.06f}, {0.26f, 0.2f}, 0.f, 180.f, 12);
  p->Polygon(dome, Color::Bytes(70, 72, 76));
  p->RoundedRect({0.f, -0.12f}, {0.62f, 0.14f}, 0.04f, Color::Bytes(50, 52, 56));
  p->Line({-0.3f, -0.05f}, {0.3f, -0.05f}, 0.04f, Color::Bytes(150, 150, 140));
  p->Circle({0.f, 0.17f}, 0.06f, Color::Bytes(255, 60, 40));
  return p;
}

engine::PictureRef ControlPictures::GrenadeFace() {
  auto p = Face("GrenadeFace", Color::Bytes(60, 90, 40, 200));
  p->Polygon(Ellipse({0.f, -0.06f}, {0.19f, 0.23f}), Color::Bytes(90, 120, 60));
  // The grooves end 0.02 short of the body's outline (0.17 against a half-width of 0.19, -0.27
  // against a bottom at -0.29), so they do not stick out of it.
  p->Line({-0.17f, -0.06f}, {0.17f, -0.06f}, 0.035f, Color::Bytes(50, 70, 34));
  p->Line({0.f, -0.27f}, {0.f, 0.15f}, 0.035f, Color::Bytes(50, 70, 34));
  p->RoundedRect({0.f, 0.2f}, {0.16f, 0.09f}, 0.02f, Color::Bytes(170, 170, 160));
  p->Polyline({{0.07f, 0.23f}, {0.17f, 0.17f}, {0.19f, 0.02f}}, 0.04f, Color::Bytes(170, 170, 160));
  p->Ring({-0.1f, 0.25f}, 0.05f, 0.02f, Color::Bytes(200, 200, 190));
  return p;
}

engine::PictureRef ControlPictures::SUVFace() {
  auto p = Face("SUVFace", Color::Bytes(60, 70, 100, 200));
  const Color hull = Color::Bytes(110, 125, 80);
  p->Polygon({{-0.3f, -0.1f}, {0.3f, -0.1f}, {0.32f, 0.f}, {0.1f, 0.02f}, {0.04f, 0.14f}, {-0.28f, 0.14f}},
             hull);
  p->Polygon({{0.05f, 0.11f}, {0.09f, 0.03f}, {0.02f, 0.03f}, {-0.02f, 0.11f}}, Color::Bytes(30, 34, 40));
  p->Line({-0.14f, 0.2f}, {0.16f, 0.2f}, 0.04f, Color::Bytes(40, 42, 46));
  // The wheels come after the hull because they overlap it: their tops reach y = -0.05, above its
  // lower edge at -0.1.
  for (const float x : {-0.18f, 0.18f}) {
    p->Circle({x, -0.13f}, 0.08f, Color::Bytes(28, 28, 30));
    p->Circle({x, -0.13f}, 0.035f, Color::Bytes(150, 150, 140));
  }
  return p;
}

engine::PictureRef ControlPictures::TransformFace() {
  auto p = Face("TransformFace", Color::Bytes(40, 80, 140, 200));
  // A gear: the war machine.
  std::vector<Vector2> teeth;
  // Sixteen corners 22.5 degrees apart alternate between radius 0.3 and 0.22, which makes eight
  // teeth: i = 0 gives (0.3, 0), i = 1 about (0.2, 0.08). The count must stay even, or two equal
  // radii meet where the outline closes.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 22.5f * engine::DEG_TO_RAD;
    const float r = (i % 2 == 0) ? 0.3f : 0.22f;
    teeth.push_back({r * std::cos(a), r * std::sin(a)});
  }
  p->Polygon(teeth, Color::Bytes(200, 210, 225));
  // The hub repeats the face's red, green and blue, so a new face colour has to be set here too.
  p->Circle({0.f, 0.f}, 0.11f, Color::Bytes(40, 80, 140));
  return p;
}

engine::PictureRef ControlPictures::PowerFace() {
  auto p = Face("PowerFace", Color::Bytes(150, 60, 150, 200));
  // A lightning bolt: the power arms.
  p->Polygon(
      {{0.06f, 0.3f}, {-0.16f, -0.02f}, {-0.01f, -0.02f}, {-0.08f, -0.3f}, {0.17f, 0.05f}, {0.02f, 0.05f}},
      Color::Bytes(255, 225, 60));
  return p;
}

engine::PictureRef ControlPictures::CoolDownDisc() {
  auto p = std::make_shared<Picture>("CoolDown");
  p->Circle({0.f, 0.f}, 0.5f, Color::White());
  return p;
}

engine::PictureRef ControlPictures::TutorialArrow() {
  auto p = std::make_shared<Picture>("TutorialArrow");
  const Color edge = Color::Bytes(120, 60, 0);
  const Color fill = Color::Bytes(255, 200, 40);
  // The tip must stay at the bottom middle, (0, -0.5), because ArrowAt puts its holder's pivot at
  // that end and turns the holder about it. This larger outline goes first; the fill over it
  // leaves a border 0.05 wide along the shaft (0.12 against 0.07).
  p->Polygon({{0.f, -0.5f},
              {0.32f, -0.08f},
              {0.12f, -0.08f},
              {0.12f, 0.5f},
              {-0.12f, 0.5f},
              {-0.12f, -0.08f},
              {-0.32f, -0.08f}},
             edge);
  p->Polygon({{0.f, -0.42f},
              {0.24f, -0.12f},
              {0.07f, -0.12f},
              {0.07f, 0.45f},
              {-0.07f, 0.45f},
              {-0.07f, -0.12f},
              {-0.24f, -0.12f}},
             fill);
  return p;
}

engine::PictureRef ControlPictures::Pig() {
  auto p = std::make_shared<Picture>("Pig");
  const Color pink = Color::Bytes(245, 160, 175);
  const Color dark = Color::Bytes(205, 105, 125);
  // The legs go first so that the body hides their tops at y = -0.1.
  for (const float x : {-0.22f, -0.08f, 0.1f, 0.24f}) p->Line({x, -0.1f}, {x, -0.32f}, 0.07f, dark);
  p->Polygon(Ellipse({-0.02f, 0.f}, {0.36f, 0.22f}), pink);
  p->Polyline({{-0.37f, 0.04f}, {-0.44f, 0.1f}, {-0.4f, 0.15f}, {-0.45f, 0.18f}}, 0.025f, dark);
  p->Circle({0.3f, 0.08f}, 0.16f, pink);
  p->Polygon({{0.22f, 0.2f}, {0.3f, 0.32f}, {0.33f, 0.2f}}, dark);
  p->Polygon(Ellipse({0.45f, 0.05f}, {0.05f, 0.07f}), dark);
  p->Circle({0.44f, 0.07f}, 0.012f, Color::Bytes(90, 30, 40));
  p->Circle({0.44f, 0.03f}, 0.012f, Color::Bytes(90, 30, 40));
  p->Circle({0.33f, 0.14f}, 0.025f, Color::Bytes(30, 20, 20));
  // The egg it carries on its back.
  p->Polygon(Ellipse({-0.08f, 0.3f}, {0.1f, 0.13f}), Color::Bytes(250, 245, 230));
  return p;
}

engine::PictureRef ControlPictures::CloseFace() {
  auto p = Face("Close", Color::Bytes(200, 50, 50, 230));
  p->Line({-0.17f, -0.17f}, {0.17f, 0.17f}, 0.08f, ICON);
  p->Line({-0.17f, 0.17f}, {0.17f, -0.17f}, 0.08f, ICON);
  return p;
}

}  // namespace content
