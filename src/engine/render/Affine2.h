#pragma once
// A 2D affine map (linear part by columns, then the translation): picture units to world, world to
// screen pixels, or both at once.

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct Affine2 {
  Vector2 cx{1.f, 0.f};
  Vector2 cy{0.f, 1.f};
  Vector2 t{};

  constexpr Vector2 Point(Vector2 p) const {
    return {cx.x * p.x + cy.x * p.y + t.x, cx.y * p.x + cy.y * p.y + t.y};
  }
  constexpr Vector2 Direction(Vector2 d) const { return {cx.x * d.x + cy.x * d.y, cx.y * d.x + cy.y * d.y}; }
  constexpr Affine2 operator*(const Affine2& o) const {
    return {Direction(o.cx), Direction(o.cy), Point(o.t)};
  }
  constexpr float Determinant() const { return cx.x * cy.y - cy.x * cx.y; }
  // The longest a unit vector gets under the map: how large a round shape is after it.
  float MaxScale() const {
    const float a = Vector2::Dot(cx, cx);
    const float b = Vector2::Dot(cx, cy);
    const float c = Vector2::Dot(cy, cy);
    const float half = (a - c) * 0.5f;
    return std::sqrt((a + c) * 0.5f + std::sqrt(half * half + b * b));
  }
  // Identity when the map cannot be inverted (a zero scale).
  Affine2 Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const Vector2 ix{cy.y / det, -cx.y / det};
    const Vector2 iy{-cy.x / det, cx.x / det};
    const Affine2 linear{ix, iy, {}};
    return {ix, iy, -linear.Direction(t)};
  }

  static constexpr Affine2 Scale(Vector2 s) { return {{s.x, 0.f}, {0.f, s.y}, {}}; }
  // The x-y part of a transform's world map (z is ignored: the world is drawn flat).
  static constexpr Affine2 FromWorld(const Affine& a) { return {a.cx.XY(), a.cy.XY(), a.t.XY()}; }
};

}  // namespace engine
