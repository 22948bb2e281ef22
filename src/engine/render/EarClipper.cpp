/*
 * Splits a polygon outline into triangles, given as numbers of its points. Outlines whose turns
 * all go one way become a fan; others are cut by ear clipping, which removes one corner at a time
 * from remaining_ until three are left. Triangles are appended to the caller's list, and a false
 * result means the fan was used because no ear could be found.
 */
#include "engine/render/EarClipper.h"

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns counter-clockwise, zero
// when the points are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise a, b, c; points on an edge count as inside so no ear swallows a vertex.
  return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

void Fan(std::size_t n, std::vector<std::uint32_t>& triangles) {
  // Five points give (0,1,2), (0,2,3) and (0,3,4); fewer than three give nothing.
  for (std::uint32_t i = 1; i + 1 < n; ++i) {
    triangles.push_back(0);
    triangles.push_back(i);
    triangles.push_back(i + 1);
  }
}

}  // namespace

float EarClipper::SignedArea2(const std::vector<Vector2>& points) {
  float area = 0.f;
  const std::size_t n = points.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    area += points[j].x * points[i].y - points[i].x * points[j].y;
  return area;
}

bool EarClipper::IsConvex(const std::vector<Vector2>& points) {
  const std::size_t n = points.size();
  if (n < 4) return true;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Points in line have no turning direction and must not decide the sign.
    if (std::fabs(c) < 1e-12f) continue;
    const int s = c > 0.f ? 1 : -1;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

bool EarClipper::Triangulate(const std::vector<Vector2>& points, std::vector<std::uint32_t>& triangles) {
  const std::size_t n = points.size();
  if (n < 3) return true;
  if (IsConvex(points)) {
    Fan(n, triangles);
    return true;
  }
  // Work counter-clockwise whatever the outline's winding.
  const bool ccw = SignedArea2(points) > 0.f;
  remaining_.clear();
  // Only the visiting order is reversed; the entries still number the caller's points. Clipped
  // triangles thus come out counter-clockwise, while a fan keeps the outline's own winding.
  for (std::size_t i = 0; i < n; ++i) remaining_.push_back(static_cast<std::uint32_t>(ccw ? i : n - 1 - i));

  // The list may already hold other triangles, so falling back removes only those added by this
  // call.
  const std::size_t mark = triangles.size();
  std::size_t misses = 0;
  std::size_t i = 0;
  while (remaining_.size() > 3) {
    const std::size_t m = remaining_.size();
    if (misses > m) {
      // No ear left: the outline crosses itself.
      triangles.resize(mark);
      Fan(n, triangles);
      return false;
    }
    const std::uint32_t ia = remaining_[(i + m - 1) % m];
    const std::uint32_t ib = remaining_[i % m];
    const std::uint32_t ic = remaining_[(i + 1) % m];
    const Vector2 a = points[ia], b = points[ib], c = points[ic];
    const float turn = Cross(a, b, c);
    // The tolerance grows with the squared distance from a to c, so the test works alike at any
    // scale: for a distance of 100 it is 0.01.
    if (std::fabs(turn) <= 1e-6f * ((c - a).SqrMagnitude() + 1e-12f)) {
      // A vertex on a straight run (or a spike of no area): drop it, it covers nothing.
      remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(i % m));
      misses = 0;
      if (i >= remaining_.size()) i = 0;
      continue;
    }
    bool ear = turn > 0.f;
    for (std::size_t k = 0; ear && k < m; ++k) {
      const std::uint32_t v = remaining_[k];
      if (v == ia || v == ib || v == ic) continue;
      // A point the outline visits twice would count as inside, since it lies on the triangle's
      // corner, and would block a valid ear.
      if (points[v] == a || points[v] == b || points[v] == c) continue;
      if (InTriangle(points[v], a, b, c)) ear = false;
    }
    if (ear) {
      triangles.push_back(ia);
      triangles.push_back(ib);
      triangles.push_back(ic);
      remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(i % m));
      // Removing a corner changes its neighbours' angles, so corners that failed before deserve
      // another try. The index i now names the following corner.
      misses = 0;
      if (i >= remaining_.size()) i = 0;
    } else {
      ++i;
      ++misses;
      if (i >= m) i = 0;
    }
  }
  triangles.push_back(remaining_[0]);
  triangles.push_back(remaining_[1]);
  triangles.push_back(remaining_[2]);
  return true;
}

}  // namespace engine
