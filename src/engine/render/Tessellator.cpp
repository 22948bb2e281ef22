/*
 * Maps each shape to pixels, skips it if it is transparent or its bounds miss the cull rectangle,
 * and appends vertices and index triples to the draw list. Discs and rounded corners build a
 * convex outline_ that FillOutline cuts into a strip, while lines, rings and polygons emit their
 * triangles directly. Curves get a segment count and one step's cosine and sine from ArcOf, then
 * turn a vector step by step. Scratch buffers and remembered arcs are members, so one Tessellator
 * must not draw on two threads at once.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// A quarter turn from +x towards +y: {1, 0} becomes {0, 1}. Polyline calls this side of a segment
// its left.
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

void Extend(Vector2 p, Vector2& min, Vector2& max) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

}  // namespace

int Tessellator::ArcSegments(float radiusPixels, float radians) {
  const float sweep = std::fabs(radians);
  const float fraction = sweep / (2.f * PI);
  // Used for radii up to TOLERANCE, where the formula below would divide by zero or hand acos a
  // value out of its range.
  float step = PI / 2.f;
  // A chord spanning step strays radius * (1 - cos(step / 2)) from its arc; this solves that for
  // TOLERANCE. At radius 10, acos(0.965) is about 0.265, so step is about 0.53 and a full circle
  // takes ceil(11.8) = 12 segments.
  if (radiusPixels > TOLERANCE) step = 2.f * std::acos(1.f - TOLERANCE / radiusPixels);
  // The floor on step keeps the count finite when a huge radius rounds the step to zero.
  int segments = static_cast<int>(std::ceil(sweep / std::max(step, 1e-3f)));
  // Both limits shrink with the share of a circle swept: a half turn gets from 2 to 48 segments.
  segments = std::max(segments, static_cast<int>(std::ceil(MIN_CIRCLE_SEGMENTS * fraction)));
  segments = std::min(segments, std::max(1, static_cast<int>(std::ceil(MAX_CIRCLE_SEGMENTS * fraction))));
  return std::max(segments, 1);
}

Tessellator::Arc Tessellator::ArcOf(float radiusPixels, float radians) {
  const auto radiusBits = std::bit_cast<std::uint32_t>(radiusPixels);
  const auto radiansBits = std::bit_cast<std::uint32_t>(radians);
  // A slot holds one answer, and a clash overwrites it. The full bit patterns are compared, so a
  // clash costs a new calculation but never returns another arc.
  ArcEntry& entry = arcs_[(radiusBits ^ (radiansBits >> 7) ^ (radiusBits >> 13)) % ARC_ENTRIES];
  if (entry.known && entry.radiusBits == radiusBits && entry.radiansBits == radiansBits) return entry.arc;
  const int segments = ArcSegments(radiusPixels, radians);
  // Keeps the sign of radians, so a negative sweep turns the other way.
  const float step = radians / static_cast<float>(segments);
  entry = {true, radiusBits, radiansBits, {segments, std::cos(step), std::sin(step)}};
  return entry.arc;
}

bool Tessellator::Culled(Vector2 min, Vector2 max) const {
  if (!culling_) return false;
  return max.x < cull_.x || max.y < cull_.y || min.x > cull_.x + cull_.width ||
         min.y > cull_.y + cull_.height;
}

void Tessellator::Draw(const Picture& picture, const Affine2& toScreen, Color tint, DrawList& out) {
  for (const Shape& shape : picture.shapes) DrawShape(shape, toScreen, tint, out);
}

void Tessellator::DrawShape(const Shape& shape, const Affine2& m, Color tint, DrawList& out) {
  const Color color = shape.color * tint;
  if (color.a <= 0.f) return;
  switch (shape.kind) {
    case Shape::Kind::LINE:
      Line(shape, m, color, out);
      break;
    case Shape::Kind::CIRCLE: {
      const Vector2 center = m.Point(shape.center);
      const float radius = std::fabs(shape.radius);
      const float onScreen = radius * m.MaxScale();
      if (onScreen <= 0.f ||
          Culled(center - Vector2{onScreen, onScreen}, center + Vector2{onScreen, onScreen}))
        break;
      // The two axes are the mapped unit axes times the radius, so an uneven or skewed map gives
      // an ellipse. MaxScale sizes its segments and its cull box by the longest stretch.
      Disc(center, m.cx * radius, m.cy * radius, onScreen, color, out);
      break;
    }
    case Shape::Kind::RING:
      Ring(shape, m, color, out);
      break;
    case Shape::Kind::POLYGON:
      Polygon(shape, m, color, out);
      break;
    case Shape::Kind::ROUNDED_RECT:
      RoundedRect(shape, m, color, out);
      break;
  }
}

void Tessellator::FillOutline(Color color, DrawList& out) {
  // A zigzag strip down from the topmost point: every row of pixels crosses only two or three
  // triangles, which is what a software rasteriser pays for (a fan makes rows cross many).
  const std::size_t n = outline_.size();
  if (n < 3) return;
  std::size_t top = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (outline_[i].y < outline_[top].y) top = i;
  }
  const std::uint32_t first = static_cast<std::uint32_t>(out.Vertices().size());
  for (Vector2 p : outline_) out.AddVertex(p, color);
  const auto count = static_cast<std::uint32_t>(n);
  const auto t = static_cast<std::uint32_t>(top);
  // Vertex k of the strip: top, then one step either way round the outline, alternately.
  const auto strip = [&](std::uint32_t k) {
    const std::uint32_t step = (k + 1) / 2;
    // With six points and top 0 the strip visits 0, 1, 5, 2, 4, 3, giving four triangles. Adding
    // count before subtracting keeps the unsigned value from wrapping. Winding alternates along
    // the strip, so whatever draws it must accept both.
    return first + (k % 2 == 1 ? (t + step) % count : (t + count - step % count) % count);
  };
  for (std::uint32_t k = 0; k + 2 < count; ++k) out.AddTriangle(strip(k), strip(k + 1), strip(k + 2));
}

void Tessellator::Disc(Vector2 center, Vector2 axisX, Vector2 axisY, float radiusPixels, Color color,
                       DrawList& out) {
  const auto [segments, c, s] = ArcOf(radiusPixels, 2.f * PI);
  Vector2 unit{1.f, 0.f};
  outline_.clear();
  for (int k = 0; k < segments; ++k) {
    outline_.push_back(center + axisX * unit.x + axisY * unit.y);
    // Rotates by one segment's turn. The loop stops before the full circle, so the first point is
    // not repeated.
    unit = {unit.x * c - unit.y * s, unit.x * s + unit.y * c};
  }
  FillOutline(color, out);
}

void Tessellator::Line(const Shape& shape, const Affine2& m, Color color, DrawList& out) {
  // Stroke widths follow the map's average scale (exact for uniform scales).
  const float radius = 0.5f * std::fabs(shape.width) * std::sqrt(std::fabs(m.Determinant()));
  if (radius <= 0.f || shape.points.empty()) return;
  points_.clear();
  Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
  for (Vector2 p : shape.points) {
    const Vector2 q = m.Point(p);
    // Points within 0.0001 pixel of the last kept one give no usable direction for Polyline. If a
    // single point is left, the line becomes a dot.
    if (!points_.empty() && (q - points_.back()).SqrMagnitude() < 1e-8f) continue;
    points_.push_back(q);
    Extend(q, min, max);
  }
  if (Culled(min - Vector2{radius, radius}, max + Vector2{radius, radius})) return;
  if (points_.size() == 1) {
    Disc(points_[0], {radius, 0.f}, {0.f, radius}, radius, color, out);
  } else {
    Polyline(radius, color, out);
  }
}

void Tessellator::ArcFan(std::uint32_t center, Vector2 at, std::uint32_t first, Vector2 from, float radians,
                         std::uint32_t last, Color color, DrawList& out) {
  // The radius is the length of from, already in pixels.
  const auto [segments, c, s] = ArcOf(from.Magnitude(), radians);
  Vector2 v = from;
  std::uint32_t previous = first;
  for (int k = 1; k < segments; ++k) {
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
    const std::uint32_t next = out.AddVertex(at + v, color);
    out.AddTriangle(center, previous, next);
    previous = next;
  }
  // Closes on the existing vertex rather than a rotated copy, so rounding cannot open a gap. With
  // one segment this is the whole fan.
  out.AddTriangle(center, previous, last);
}

// Needs at least two points, which Line ensures by sending a single one to Disc. With one, the end
// cap would be built on vertex 0 of the draw list.
void Tessellator::Polyline(float radius, Color color, DrawList& out) {
  // Segments, joins and caps share their corner vertices, so no hairline opens between them. A
  // join's or cap's centre lies on its segment's end edge (two triangles per segment, not four:
  // a software rasteriser pays per triangle and row).
  const std::size_t n = points_.size();
  std::uint32_t endCenter = 0, endLeft = 0, endRight = 0;
  Vector2 previousDir{};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vector2 a = points_[i];
    const Vector2 b = points_[i + 1];
    const Vector2 dir = (b - a).Normalized();
    const Vector2 side = Perpendicular(dir) * radius;
    const std::uint32_t startCenter = i == 0 ? out.AddVertex(a, color) : endCenter;
    const std::uint32_t startLeft = out.AddVertex(a + side, color);
    const std::uint32_t startRight = out.AddVertex(a - side, color);
    if (i == 0) {
      // Turning -PI from the right side passes through -dir, so the cap bulges back behind the
      // start.
      ArcFan(startCenter, a, startRight, -side, -PI, startLeft, color, out);
    } else {
      // Round join over the wedge on the outer side of the bend.
      const float turn = Cross(previousDir, dir);
      // A nearly straight bend needs no join. A line doubling straight back also has a cross
      // product near zero, so the dot product is what catches it.
      if (std::fabs(turn) > 1e-4f || Vector2::Dot(previousDir, dir) < 0.f) {
        // The gap opens on the side away from the turn. Going from {1, 0} to {0, 1} is a left
        // turn: from is {0, -radius}, to is {radius, 0}, and the sweep is PI / 2 along the right
        // side.
        const bool leftTurn = turn > 0.f;
        const Vector2 from = Perpendicular(previousDir) * (leftTurn ? -radius : radius);
        const Vector2 to = leftTurn ? -side : side;
        const float sweep = std::atan2(Cross(from, to), Vector2::Dot(from, to));
        ArcFan(startCenter, a, leftTurn ? endRight : endLeft, from, sweep, leftTurn ? startRight : startLeft,
               color, out);
      }
    }
    endCenter = out.AddVertex(b, color);
    endLeft = out.AddVertex(b + side, color);
    endRight = out.AddVertex(b - side, color);
    out.AddTriangle(startLeft, endLeft, endRight);
    out.AddTriangle(startLeft, endRight, startRight);
    previousDir = dir;
  }
  const Vector2 last = points_[n - 1];
  // From the left side, -PI passes through the line's direction, so this cap bulges forward.
  ArcFan(endCenter, last, endLeft, Perpendicular(previousDir) * radius, -PI, endRight, color, out);
}

void Tessellator::Ring(const Shape& shape, const Affine2& m, Color color, DrawList& out) {
  const float radius = std::fabs(shape.radius);
  const float half = 0.5f * std::fabs(shape.width);
  const float inner = radius - half;
  const float outer = radius + half;
  const Vector2 center = m.Point(shape.center);
  const float scale = m.MaxScale();
  const float onScreen = outer * scale;
  if (outer <= 0.f || Culled(center - Vector2{onScreen, onScreen}, center + Vector2{onScreen, onScreen}))
    return;
  // The stroke covers the centre, so there is no hole to leave: radius 3 with width 8 gives inner
  // -1 and a disc of radius 7.
  if (inner <= 0.f) {
    Disc(center, m.cx * outer, m.cy * outer, onScreen, color, out);
    return;
  }
  const auto [segments, c, s] = ArcOf(onScreen, 2.f * PI);
  Vector2 unit{1.f, 0.f};
  const std::uint32_t first = static_cast<std::uint32_t>(out.Vertices().size());
  for (int k = 0; k < segments; ++k) {
    const Vector2 d = m.Direction(unit);
    out.AddVertex(center + d * inner, color);
    out.AddVertex(center + d * outer, color);
    unit = {unit.x * c - unit.y * s, unit.x * s + unit.y * c};
  }
  const auto count = static_cast<std::uint32_t>(segments);
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::uint32_t i0 = first + 2 * k;
    // Inner vertices sit at even offsets and outer ones at odd. The remainder joins the last
    // segment to the first: with 12 segments, k = 11 pairs offset 22 with offset 0.
    const std::uint32_t i1 = first + 2 * ((k + 1) % count);
    out.AddTriangle(i0, i0 + 1, i1 + 1);
    out.AddTriangle(i0, i1 + 1, i1);
  }
}

void Tessellator::Polygon(const Shape& shape, const Affine2& m, Color color, DrawList& out) {
  const std::size_t n = shape.points.size();
  if (n < 3) return;
  Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
  for (Vector2 p : shape.points) Extend(m.Point(p), min, max);
  if (Culled(min, max)) return;
  // The triples were cut in picture units but also fit the screen points, because an affine map
  // keeps straight edges straight.
  const std::vector<std::uint32_t>* triangles = &shape.triangles;
  if (shape.triangles.empty() || shape.triangles.size() % 3 != 0) {
    // Made by hand rather than through Picture::Polygon: cut it now.
    triangles_.clear();
    clipper_.Triangulate(shape.points, triangles_);
    triangles = &triangles_;
  }
  const std::uint32_t first = static_cast<std::uint32_t>(out.Vertices().size());
  for (Vector2 p : shape.points) out.AddVertex(m.Point(p), color);
  const auto count = static_cast<std::uint32_t>(n);
  for (std::size_t t = 0; t + 2 < triangles->size(); t += 3) {
    const std::uint32_t a = (*triangles)[t], b = (*triangles)[t + 1], c = (*triangles)[t + 2];
    // Stored triples may not match points changed since they were cut, so indices past the outline
    // are skipped.
    if (a < count && b < count && c < count) out.AddTriangle(first + a, first + b, first + c);
  }
}

void Tessellator::RoundedRect(const Shape& shape, const Affine2& m, Color color, DrawList& out) {
  const Vector2 half{std::fabs(shape.size.x) * 0.5f, std::fabs(shape.size.y) * 0.5f};
  if (half.x <= 0.f || half.y <= 0.f) return;
  const Vector2 c = shape.center;
  const Vector2 corners[4] = {m.Point(c + Vector2{half.x, half.y}), m.Point(c + Vector2{-half.x, half.y}),
                              m.Point(c + Vector2{-half.x, -half.y}), m.Point(c + Vector2{half.x, -half.y})};
  Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
  for (Vector2 p : corners) Extend(p, min, max);
  if (Culled(min, max)) return;
  // A larger radius would make neighbouring corners overlap. A 10 by 4 rectangle asking for 3 gets
  // 2, and its short sides become half circles.
  const float radius = std::min(std::fabs(shape.radius), std::min(half.x, half.y));
  const float onScreen = radius * m.MaxScale();
  // Rounding under half a pixel is dropped for two plain triangles; Picture::Rectangle, with
  // radius 0, always comes this way.
  if (onScreen < 0.5f) {
    const std::uint32_t v = out.AddVertex(corners[0], color);
    for (int i = 1; i < 4; ++i) out.AddVertex(corners[i], color);
    out.AddTriangle(v, v + 1, v + 2);
    out.AddTriangle(v, v + 2, v + 3);
    return;
  }
  // Corner arcs in picture units, mapped point by point (a skewed map still gives a convex shape).
  const auto [segments, cs, sn] = ArcOf(onScreen, PI / 2.f);
  const Vector2 inner{half.x - radius, half.y - radius};
  const Vector2 centers[4] = {c + Vector2{inner.x, inner.y}, c + Vector2{-inner.x, inner.y},
                              c + Vector2{-inner.x, -inner.y}, c + Vector2{inner.x, -inner.y}};
  const Vector2 starts[4] = {{1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}, {0.f, -1.f}};
  outline_.clear();
  for (int corner = 0; corner < 4; ++corner) {
    Vector2 unit = starts[corner];
    // Both ends of the arc are pushed, since the straight edges run from one corner's last point
    // to the next one's first. Three segments give 16 points. Where a side has no straight part
    // two points coincide, which just adds triangles without area.
    for (int k = 0; k <= segments; ++k) {
      outline_.push_back(m.Point(centers[corner] + unit * radius));
      unit = {unit.x * cs - unit.y * sn, unit.x * sn + unit.y * cs};
    }
  }
  FillOutline(color, out);
}

}  // namespace engine
