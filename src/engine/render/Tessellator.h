#pragma once
// Turns pictures into a draw list's triangles: thick lines with round caps and joins, circles,
// rings, filled polygons and rounded rectangles. Curves get as many segments as their size on
// screen needs, so small things stay cheap. Reuses its buffers: no allocation once warmed up.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/EarClipper.h"
#include "engine/render/Picture.h"

namespace engine {

class Tessellator {
 public:
  // How far, in pixels, a drawn curve may stray from the true one.
  static constexpr float TOLERANCE = 0.35f;
  static constexpr int MAX_CIRCLE_SEGMENTS = 96;
  static constexpr int MIN_CIRCLE_SEGMENTS = 4;

  // Shapes wholly outside this screen rectangle are skipped.
  void SetCullRect(Rect rect) {
    cull_ = rect;
    culling_ = true;
  }
  void ClearCullRect() { culling_ = false; }

  // Appends the picture, its units mapped to pixels by toScreen, every colour multiplied by tint.
  void Draw(const Picture& picture, const Affine2& toScreen, Color tint, DrawList& out);
  void DrawShape(const Shape& shape, const Affine2& toScreen, Color tint, DrawList& out);

  // Segments for an arc of `radians` whose radius is radiusPixels on screen.
  static int ArcSegments(float radiusPixels, float radians);

 private:
  // An arc's segments and the cosine and sine of one segment's turn.
  struct Arc {
    int segments;
    float cos, sin;
  };
  // ArcSegments and the turn's cosine and sine, remembered: the lines of a figure share their
  // widths, so their caps and joins ask for the same arcs again and again.
  Arc ArcOf(float radiusPixels, float radians);
  bool Culled(Vector2 min, Vector2 max) const;
  void Line(const Shape& shape, const Affine2& m, Color color, DrawList& out);
  void Polyline(float radius, Color color, DrawList& out);
  void Disc(Vector2 center, Vector2 axisX, Vector2 axisY, float radiusPixels, Color color, DrawList& out);
  void Ring(const Shape& shape, const Affine2& m, Color color, DrawList& out);
  void Polygon(const Shape& shape, const Affine2& m, Color color, DrawList& out);
  void RoundedRect(const Shape& shape, const Affine2& m, Color color, DrawList& out);
  // A fan about the vertex center (at `at`) along an arc from vertex first (at + from), turning
  // radians, to vertex last: only the arc's inner points are new.
  void ArcFan(std::uint32_t center, Vector2 at, std::uint32_t first, Vector2 from, float radians,
              std::uint32_t last, Color color, DrawList& out);
  // Fills outline_ (convex) as a strip of triangles from its topmost point down.
  void FillOutline(Color color, DrawList& out);

  std::vector<Vector2> points_;   // a shape's points on screen
  std::vector<Vector2> outline_;  // a convex outline being built
  std::vector<std::uint32_t> triangles_;
  EarClipper clipper_;
  struct ArcEntry {
    bool known = false;
    std::uint32_t radiusBits = 0, radiansBits = 0;  // the question, bit for bit
    Arc arc{};
  };
  static constexpr std::size_t ARC_ENTRIES = 64;
  std::array<ArcEntry, ARC_ENTRIES> arcs_{};
  Rect cull_{};
  bool culling_ = false;
};

}  // namespace engine
