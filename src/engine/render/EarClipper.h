#pragma once
// Cuts a simple polygon (convex or not, either winding) into triangles by clipping ears.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class EarClipper {
 public:
  // Appends triangles as index triples into points. Returns false (appending a fan) when the outline
  // is not a simple polygon, so something is still drawn.
  bool Triangulate(const std::vector<Vector2>& points, std::vector<std::uint32_t>& triangles);

  // Twice the signed area: positive when the outline runs counter-clockwise.
  static float SignedArea2(const std::vector<Vector2>& points);
  static bool IsConvex(const std::vector<Vector2>& points);

 private:
  std::vector<std::uint32_t> remaining_;  // reused between calls
};

}  // namespace engine
