#pragma once
// Paints a frame's fills through a TriangleRasterizer band by band. Clears, triangles and images are
// recorded in painting order; Flush then paints every band of BAND_ROWS rows with all that touches it,
// in the same order, so the band's pixels stay in the cache while later fills paint over and blend
// with them. Every pixel gets the same fills in the same order as when painted straight through, and
// rows are computed the same whichever band they fall in: the picture is the same, bit for bit. A
// triangle in one colour is set up once, as it is recorded, for every band it crosses.
// Reuses its memory: no allocation once warmed up.

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TriangleRasterizer.h"

namespace engine {

class RasterQueue {
 public:
  static constexpr int BAND_ROWS = 64;

  explicit RasterQueue(TriangleRasterizer& rasterizer) : rasterizer_(rasterizer) {}

  // The clip of the fills recorded from now on (nullptr: the whole target).
  void SetClip(const Rect* clip);
  // Every pixel inside the clip set to word (in the target's format).
  void Clear(std::uint32_t word);
  // The triangles whose indices are [first, first + count) of the list's indices. The list must stay
  // as it is until Flush.
  void Triangles(const DrawList& list, std::uint32_t first, std::uint32_t count);
  // An image blended as TriangleRasterizer::BlendImage does; its pixels must stay until Flush.
  void Image(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y, Color tint);
  // Paints everything recorded and forgets it. The rasterizer's clip is left as SetClip last set it.
  void Flush();
  bool Empty() const { return empty_; }

 private:
  enum class Kind : std::uint8_t { CLEAR, TRIANGLE, PREPARED, IMAGE };
  struct Fill {
    Kind kind;
    std::uint32_t clip;  // into clips_
    // The word (CLEAR), the first of three indices (TRIANGLE), into prepared_ (PREPARED), into
    // images_ (IMAGE).
    std::uint32_t item;
  };
  struct ImageFill {
    const std::uint32_t* pixels;
    int width, height, pitch, x, y;
    Color tint;
  };
  // The clip recorded now, as an index into clips_.
  std::uint32_t CurrentClip();
  // Files the fill under the bands of rows [first, last).
  void Add(Fill fill, int first, int last);
  void PaintBand(int band);

  TriangleRasterizer& rasterizer_;
  const DrawList* list_ = nullptr;
  std::vector<TriangleRasterizer::Box> clips_;
  std::vector<ImageFill> images_;
  std::vector<TriangleRasterizer::Prepared> prepared_;  // triangles set up once for all their bands
  std::vector<std::vector<Fill>> bands_;                // each band's fills, in painting order
  int usedBands_ = 0;                                   // bands_ with anything in them are below this
  bool empty_ = true;
};

}  // namespace engine
