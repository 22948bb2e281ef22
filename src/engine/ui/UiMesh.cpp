/*
 * Collects one graphic's triangles in a working list, in the element's own units times scale_,
 * lets clips cut that list, and maps the result to pixels at the end. Begin must come first,
 * because it empties the list and sets the scale that later calls multiply by. Additions append to
 * work_, so a clip cuts only what was added before it. Both clips go through ClipInto, which reads
 * work_ and fills clipped_; swapping the two lists then makes the cut result current.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiMesh::Begin(const Affine2& localToPixels) {
  // The floor of 1e-4 on the scale keeps it above zero for an element scaled down to nothing,
  // since End divides by it.
  toPixels_ = localToPixels;
  // Working units are about a pixel, so curves get the segments their size on screen needs.
  scale_ = std::max(localToPixels.MaxScale(), 1e-4f);
  work_.Clear();
}

void UiMesh::AddRect(const UiRect& rect, Color color) {
  const Vector2 a = rect.min * scale_;
  const Vector2 b = rect.max * scale_;
  const std::uint32_t v = work_.AddVertex(a, color);
  work_.AddVertex({b.x, a.y}, color);
  work_.AddVertex(b, color);
  work_.AddVertex({a.x, b.y}, color);
  work_.AddTriangle(v, v + 1, v + 2);
  work_.AddTriangle(v, v + 2, v + 3);
}

void UiMesh::AddRoundedRect(const UiRect& rect, float cornerRadius, Color color) {
  // At most half the shorter side, so opposite corners cannot overlap: a 100 by 20 rectangle asked
  // for 30 gets 10. An empty rectangle ends up with no radius and takes the plain path.
  const float radius = std::min({cornerRadius, rect.Width() * 0.5f, rect.Height() * 0.5f});
  if (radius <= 0.f) {
    AddRect(rect, color);
    return;
  }
  Shape shape;
  shape.kind = Shape::Kind::ROUNDED_RECT;
  shape.center = rect.Center();
  shape.size = rect.Size();
  shape.radius = radius;
  shape.color = color;
  // The shape stays in own units and the matrix brings it to working units; the white tint leaves
  // its colour as it is.
  tessellator_.DrawShape(shape, Affine2::Scale({scale_, scale_}), Color::White(), work_);
}

UiRect UiMesh::PictureBounds(const Picture& picture) {
  // Starts inside out, so the first point sets both corners. If no shape adds a point, min stays
  // above max and an empty rectangle is returned.
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  auto extend = [&](Vector2 p, float margin) {
    min = {std::min(min.x, p.x - margin), std::min(min.y, p.y - margin)};
    max = {std::max(max.x, p.x + margin), std::max(max.y, p.y + margin)};
  };
  for (const Shape& shape : picture.shapes) {
    switch (shape.kind) {
      case Shape::Kind::LINE:
        // A stroke reaches half its width to either side of its points: width 4 adds a margin of
        // 2.
        for (Vector2 p : shape.points) extend(p, std::fabs(shape.width) * 0.5f);
        break;
      case Shape::Kind::POLYGON:
        for (Vector2 p : shape.points) extend(p, 0.f);
        break;
      case Shape::Kind::CIRCLE:
        extend(shape.center, std::fabs(shape.radius));
        break;
      case Shape::Kind::RING:
        extend(shape.center, std::fabs(shape.radius) + std::fabs(shape.width) * 0.5f);
        break;
      case Shape::Kind::ROUNDED_RECT:
        extend(shape.center - shape.size * 0.5f, 0.f);
        extend(shape.center + shape.size * 0.5f, 0.f);
        break;
    }
  }
  if (min.x > max.x) return {};
  return {min, max};
}

void UiMesh::AddPicture(const Picture& picture, const UiRect& rect, Color tint, bool preserveAspect) {
  const UiRect bounds = PictureBounds(picture);
  // A picture without width or height would make the divisions below divide by zero, so it draws
  // nothing.
  if (bounds.Width() <= 0.f || bounds.Height() <= 0.f) return;
  Vector2 k{rect.Width() / bounds.Width(), rect.Height() / bounds.Height()};
  // The smaller factor fits both ways: bounds of 100 by 50 in a 200 by 200 rectangle give 2 and 4,
  // so 2 is used and the picture covers 200 by 100.
  if (preserveAspect) k.x = k.y = std::min(k.x, k.y);
  // Picture units → own units: the bounds' centre onto the rectangle's centre.
  const Vector2 offset = rect.Center() - Vector2{bounds.Center().x * k.x, bounds.Center().y * k.y};
  const Affine2 fit{{k.x * scale_, 0.f}, {0.f, k.y * scale_}, offset * scale_};
  tessellator_.Draw(picture, fit, tint, work_);
}

void UiMesh::ClipHalfPlane(Vector2 normal, float offset) {
  // Vertices are already multiplied by scale_, so the offset must be too; the normal is only a
  // direction and stays.
  const Plane plane{normal, offset * scale_};
  clipped_.Clear();
  ClipInto(work_, &plane, 1, clipped_);
  std::swap(work_, clipped_);
}

void UiMesh::ClipSector(Vector2 center, float startDegrees, float sweepDegrees) {
  float sweep = std::clamp(sweepDegrees, -360.f, 360.f);
  if (std::fabs(sweep) >= 360.f) return;
  float start = startDegrees;
  // A clockwise turn becomes a counter-clockwise one from its other end: start 90, sweep -90 turns
  // into start 0, sweep 90.
  if (sweep < 0.f) {
    start += sweep;
    sweep = -sweep;
  }
  clipped_.Clear();
  // With no sweep nothing is copied, and the swap at the end leaves the graphic empty.
  if (sweep > 0.f) {
    const Vector2 c = center * scale_;
    // A slice wider than a right angle is not convex: cut it into slices of at most 90 degrees.
    const int parts = static_cast<int>(std::ceil(sweep / 90.f));
    // A sweep of 100 gives two slices of 50, and 270 gives three of 90.
    const float step = sweep / static_cast<float>(parts);
    for (int i = 0; i < parts; ++i) {
      const float a = (start + step * static_cast<float>(i)) * DEG_TO_RAD;
      const float b = (start + step * static_cast<float>(i + 1)) * DEG_TO_RAD;
      const Vector2 da{std::cos(a), std::sin(a)};
      const Vector2 db{std::cos(b), std::sin(b)};
      const Vector2 na{da.y, -da.x};  // left of da is inside
      const Vector2 nb{-db.y, db.x};  // right of db is inside
      const Plane planes[2] = {{na, Vector2::Dot(na, c)}, {nb, Vector2::Dot(nb, c)}};
      // Each slice cuts the whole of work_ and appends to the same list, so the slices add up;
      // swapping inside the loop would intersect them instead.
      ClipInto(work_, planes, 2, clipped_);
    }
  }
  std::swap(work_, clipped_);
}

// Cuts each triangle by the planes one after another, carrying the remaining polygon in polygon_.
// The lists in and out must differ, since in is read while out grows.
void UiMesh::ClipInto(const DrawList& in, const Plane* planes, int planeCount, DrawList& out) {
  const auto& vertices = in.Vertices();
  const auto& indices = in.Indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    polygon_.assign({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    for (int p = 0; p < planeCount && !polygon_.empty(); ++p) {
      const Plane& plane = planes[p];
      next_.clear();
      const std::size_t n = polygon_.size();
      for (std::size_t k = 0; k < n; ++k) {
        const DrawVertex& a = polygon_[k];
        const DrawVertex& b = polygon_[(k + 1) % n];
        const float da = Vector2::Dot(plane.normal, a.position) - plane.offset;
        const float db = Vector2::Dot(plane.normal, b.position) - plane.offset;
        // A corner exactly on the plane is kept here, and the crossing test below wants strictly
        // opposite sides, so such a corner is not added twice.
        if (da <= 0.f) next_.push_back(a);
        if ((da < 0.f && db > 0.f) || (da > 0.f && db < 0.f)) {
          // Distances of -1 and 3 give t = 0.25, a quarter of the way from a to b.
          const float t = da / (da - db);
          next_.push_back({Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t)});
        }
      }
      std::swap(polygon_, next_);
    }
    if (polygon_.size() < 3) continue;
    const std::uint32_t first = out.AddVertex(polygon_[0].position, polygon_[0].color);
    for (std::size_t k = 1; k < polygon_.size(); ++k) out.AddVertex(polygon_[k].position, polygon_[k].color);
    // A triangle cut by half planes stays convex, so a fan from its first corner fills it: five
    // corners give three triangles.
    for (std::uint32_t k = 1; k + 1 < polygon_.size(); ++k) out.AddTriangle(first, first + k, first + k + 1);
  }
}

void UiMesh::End(DrawList& out) {
  const auto& vertices = work_.Vertices();
  const auto& indices = work_.Indices();
  if (indices.empty()) return;
  // Undoes the working scale first, then applies the element's map to pixels.
  const Affine2 toPixels = toPixels_ * Affine2::Scale({1.f / scale_, 1.f / scale_});
  // Indices in work_ count from zero, while out may already hold other graphics' vertices.
  const std::uint32_t base = static_cast<std::uint32_t>(out.Vertices().size());
  for (const DrawVertex& v : vertices) out.AddVertex(toPixels.Point(v.position), v.color);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    out.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
  }
}

}  // namespace engine
