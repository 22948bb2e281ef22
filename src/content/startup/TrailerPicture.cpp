/*
 * Draws the trailer from flat shapes, back to front: sky bands, a pale disc, dark ground, then the
 * figures in near-black ink. One routine draws both the stickman and the zombies, and it
 * multiplies its offsets and widths by the scale, so the proportions hold at any size.
 */
#include "content/startup/TrailerPicture.h"

#include <memory>

namespace content {

using engine::Color;
using engine::Vector2;

void AddStickFigure(engine::Picture& p, Vector2 feet, float s, Color color, bool zombie) {
  const float w = 0.12f * s;
  // Measured up from the feet, the hip is at 0.8, the neck at 1.45 and the head's centre at 1.73
  // times the scale; at 1.3 the hip is 1.04 units up.
  const Vector2 hip = feet + Vector2{0.f, 0.8f * s};
  const Vector2 neck = hip + Vector2{zombie ? 0.15f * s : 0.f, 0.65f * s};
  p.Line(hip, feet + Vector2{-0.3f * s, 0.f}, w, color);
  p.Line(hip, feet + Vector2{0.3f * s, 0.f}, w, color);
  p.Line(hip, neck, w, color);
  if (zombie) {
    // Arms reaching forward, to the left, where the stickman stands.
    p.Line(neck, neck + Vector2{-0.55f * s, -0.05f * s}, w, color);
    p.Line(neck + Vector2{0.f, -0.12f * s}, neck + Vector2{-0.5f * s, -0.2f * s}, w, color);
  } else {
    p.Line(neck, neck + Vector2{0.45f * s, -0.1f * s}, w, color);
    p.Line(neck + Vector2{0.45f * s, -0.1f * s}, neck + Vector2{0.95f * s, -0.05f * s}, w * 0.9f,
           color);  // gun
    p.Line(neck, hip + Vector2{-0.3f * s, 0.25f * s}, w, color);
  }
  p.Circle(neck + Vector2{0.f, 0.28f * s}, 0.24f * s, color);
}

engine::PictureRef TrailerPicture() {
  auto p = std::make_shared<engine::Picture>("Trailer");
  p->Rectangle({0.f, 0.f}, {16.f, 9.f}, Color::Bytes(40, 22, 48));
  // Rectangles are given by centre and size: this band spans y -3 to 0, and the next, from -3.1 to
  // -2.1, lies over its lower part.
  p->Rectangle({0.f, -1.5f}, {16.f, 3.f}, Color::Bytes(120, 46, 52));
  p->Rectangle({0.f, -2.6f}, {16.f, 1.f}, Color::Bytes(200, 90, 60));
  p->Circle({6.2f, 2.9f}, 1.0f, Color::Bytes(245, 225, 190));
  p->Polygon({{-8.f, -4.5f}, {8.f, -4.5f}, {8.f, -2.9f}, {3.f, -2.7f}, {-2.f, -3.0f}, {-8.f, -2.8f}},
             Color::Bytes(18, 12, 20));
  const Color ink = Color::Bytes(12, 8, 14);
  AddStickFigure(*p, {-4.5f, -3.0f}, 1.3f, ink, false);
  // Each pair is a zombie's x position and scale.
  const float zombies[][2] = {{1.2f, 1.0f}, {2.6f, 1.15f}, {3.9f, 0.95f}, {5.3f, 1.2f}, {6.6f, 1.05f}};
  for (const auto& z : zombies) AddStickFigure(*p, {z[0], -2.9f}, z[1], ink, true);
  return p;
}

}  // namespace content
