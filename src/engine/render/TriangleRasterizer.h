#pragma once
// Fills a draw list's triangles straight into 32-bit pixel memory (0xAARRGGBB words), span by span,
// and blends images (rendered texts) the same way: the software painter's fast path. Pixel centres are
// sampled with a half-open rule, so triangles that share an edge neither overlap nor leave a gap. Colours
// blend by their alpha over opaque pixels; a triangle with three different colours is shaded smoothly.

#include <algorithm>
#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine {

class TriangleRasterizer {
 public:
  struct Target {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // words from one row to the next
  };

  // A half-open box of pixels: columns [x0, x1), rows [y0, y1).
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  void SetTarget(Target target);
  const Target& GetTarget() const { return target_; }
  // Only pixels inside clip are painted; nullptr paints the whole target.
  void SetClip(const Rect* clip);
  // The pixels painted now, and the same set as a box (kept inside the target).
  Box ClipBox() const { return {clipX0_, clipY0_, clipX1_, clipY1_}; }
  void SetClipBox(Box box);
  void Clear(Color color);
  // Sets every pixel inside the clip to word as it is (already in the target's format).
  void FillClip(std::uint32_t word);
  // The first pixel whose centre is at or right of x (centres sit at +0.5): ceil(x - 0.5), without
  // the library call that ceil is on plain x86-64. Far-off coordinates are clamped first, so the
  // conversion stays defined.
  static int FirstCentre(float x) {
    const float v = std::min(std::max(x - 0.5f, -1e7f), 1e7f);
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
  }
  // A triangle in one colour set up once for painting any of its rows: its rows inside the clip it
  // was set up with and its three edges in 16.16 at pixel-centre rows, x(row) = base + row * step.
  struct Prepared {
    std::int64_t longBase, longStep;    // top to bottom
    std::int64_t upperBase, upperStep;  // top to middle (rows y0 to yMid)
    std::int64_t lowerBase, lowerStep;  // middle to bottom (rows yMid to y1)
    int y0, yMid, y1;
    std::uint32_t colour;  // packed
    bool longOnLeft;
  };
  enum class Setup : std::uint8_t {
    NOTHING,   // no pixel of the clip is painted
    PREPARED,  // set up in `prepared`: paint it with FillPrepared
    GENERAL    // shaded, or an edge all but level: paint it with FillTriangle (rows y0 to y1 are set)
  };
  // Sets a triangle up against the current clip. FillPrepared then paints exactly what FillTriangle
  // would, in any clip with the same columns and rows inside these.
  Setup Prepare(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc, Prepared& prepared);
  void FillPrepared(const Prepared& prepared);
  // Fills the triangles whose indices are [first, first + count) of the list's indices.
  void Fill(const DrawList& list, std::uint32_t first, std::uint32_t count);
  void FillTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  // Blends an image (0xAARRGGBB words, straight alpha) with its top-left corner at (x, y), every
  // pixel multiplied by tint: rendered texts. Fully transparent pixels cost almost nothing.
  void BlendImage(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y, Color tint);

  static std::uint32_t Pack(Color color);

 private:
  // A triangle's vertices by height and the rows of the clip it covers.
  struct Rows {
    Vector2 top, mid, bottom;
    float area;  // twice the signed area
    int y0, y1;
  };
  // False when the triangle paints no pixel of the clip (no target, no area, above, below or beside it).
  bool CoveredRows(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc, Rows& rows) const;

  Target target_{};
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // half-open pixel box
  Color packedColour_{-1.f, -1.f, -1.f, -1.f};             // the colour last packed, and its word
  std::uint32_t packedWord_ = 0;
};

}  // namespace engine
