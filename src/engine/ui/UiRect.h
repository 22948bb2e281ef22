#pragma once
// A rectangle in an interface element's own units: lower-left and upper-right corners, y up.

#include "engine/core/Math.h"

namespace engine {

struct UiRect {
  Vector2 min{};
  Vector2 max{};

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vector2 Size() const { return max - min; }
  constexpr Vector2 Center() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
