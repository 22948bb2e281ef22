/*
 * Records fills first and paints them band by band later. A fill is a small record holding a clear
 * word or an index into prepared_, images_ or the current draw list, plus an index into clips_.
 * Those stores must therefore stay whole until Flush has painted, and Flush empties them together.
 * Painting moves the rasterizer's clip from band to band, so Flush puts it back at the end.
 */
#include "engine/render/RasterQueue.h"

#include <algorithm>

namespace engine {

void RasterQueue::SetClip(const Rect* clip) {
  rasterizer_.SetClip(clip);
  const TriangleRasterizer::Box box = rasterizer_.ClipBox();
  // Setting the same box again adds no entry, so neighbouring fills keep one clip index and
  // PaintBand does not have to set the box again between them.
  const bool same = !clips_.empty() && clips_.back().x0 == box.x0 && clips_.back().y0 == box.y0 &&
                    clips_.back().x1 == box.x1 && clips_.back().y1 == box.y1;
  if (!same) clips_.push_back(box);
}

std::uint32_t RasterQueue::CurrentClip() {
  // Empty when SetClip has not been called since the last Flush. The rasterizer still holds the
  // clip in force, as Flush restored it.
  if (clips_.empty()) clips_.push_back(rasterizer_.ClipBox());
  return static_cast<std::uint32_t>(clips_.size() - 1);
}

// Every fill is filed whole under each band it touches (a few words), so painting a band reads its
// list straight through.
inline void RasterQueue::Add(Fill fill, int first, int last) {
  // A negative first row would wrap in the unsigned division below, so such spans are dropped
  // along with empty ones.
  if (first >= last || first < 0) return;
  const int from = static_cast<int>(static_cast<unsigned>(first) / BAND_ROWS);
  // last is exclusive, hence the - 1. Rows [60, 130) give from = 0 and to = 129 / 64 + 1 = 3, so
  // bands 0, 1 and 2; a span ending at 64 stays in band 0.
  const int to = static_cast<int>(static_cast<unsigned>(last - 1) / BAND_ROWS) + 1;
  if (static_cast<int>(bands_.size()) < to) bands_.resize(static_cast<std::size_t>(to));
  for (int band = from; band < to; ++band) bands_[static_cast<std::size_t>(band)].push_back(fill);
  usedBands_ = std::max(usedBands_, to);
  empty_ = false;
}

void RasterQueue::Clear(std::uint32_t word) {
  const std::uint32_t clip = CurrentClip();
  Add({Kind::CLEAR, clip, word}, clips_[clip].y0, clips_[clip].y1);
}

void RasterQueue::Triangles(const DrawList& list, std::uint32_t first, std::uint32_t count) {
  // Triangle fills are read back through the single list_, so those of another list must be
  // painted first. This comes before CurrentClip because Flush empties clips_, which would leave
  // an index taken earlier pointing at nothing.
  if (list_ && list_ != &list) Flush();
  list_ = &list;
  const std::uint32_t clip = CurrentClip();
  // Room for every band of the target at once, so filing a triangle only appends.
  const auto bands = static_cast<std::size_t>((rasterizer_.GetTarget().height + BAND_ROWS - 1) / BAND_ROWS);
  if (bands_.size() < bands) bands_.resize(bands);
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  // Widened before adding, so first + count cannot wrap at 32 bits. An incomplete triple at the
  // end is ignored.
  const std::size_t end = std::min<std::size_t>(std::size_t{first} + count, indices.size());
  for (std::size_t i = first; i + 3 <= end; i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    TriangleRasterizer::Prepared prepared{};
    switch (rasterizer_.Prepare(vertices[a], vertices[b], vertices[c], prepared)) {
      case TriangleRasterizer::Setup::NOTHING:
        break;
      case TriangleRasterizer::Setup::PREPARED:
        // The size before push_back is the index this triangle is about to get.
        Add({Kind::PREPARED, clip, static_cast<std::uint32_t>(prepared_.size())}, prepared.y0, prepared.y1);
        prepared_.push_back(prepared);
        break;
      case TriangleRasterizer::Setup::GENERAL:
        // Keeps just the position of the triple; FillTriangle starts from the vertices again in
        // each band.
        Add({Kind::TRIANGLE, clip, static_cast<std::uint32_t>(i)}, prepared.y0, prepared.y1);
        break;
    }
  }
}

void RasterQueue::Image(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y,
                        Color tint) {
  if (!pixels || width <= 0 || height <= 0) return;
  const std::uint32_t clip = CurrentClip();
  const int top = std::max(clips_[clip].y0, y);
  const int bottom = std::min(clips_[clip].y1, y + height);
  if (top >= bottom) return;
  images_.push_back({pixels, width, height, pitch, x, y, tint});
  Add({Kind::IMAGE, clip, static_cast<std::uint32_t>(images_.size() - 1)}, top, bottom);
}

void RasterQueue::Flush() {
  // Copied before clips_ is cleared below, since PaintBand leaves the rasterizer clipped to a
  // band.
  const TriangleRasterizer::Box last = clips_.empty() ? rasterizer_.ClipBox() : clips_.back();
  for (int band = 0; band < usedBands_; ++band) {
    PaintBand(band);
    bands_[static_cast<std::size_t>(band)].clear();
  }
  usedBands_ = 0;
  empty_ = true;
  images_.clear();
  prepared_.clear();
  clips_.clear();
  list_ = nullptr;
  rasterizer_.SetClipBox(last);
}

void RasterQueue::PaintBand(int band) {
  const int top = band * BAND_ROWS;
  const int bottom = top + BAND_ROWS;
  // Matches no index into clips_, so the first fill sets the box.
  std::uint32_t clipNow = UINT32_MAX;
  for (const Fill& fill : bands_[static_cast<std::size_t>(band)]) {
    if (fill.clip != clipNow) {
      TriangleRasterizer::Box box = clips_[fill.clip];
      box.y0 = std::max(box.y0, top);
      box.y1 = std::min(box.y1, bottom);
      rasterizer_.SetClipBox(box);
      clipNow = fill.clip;
    }
    switch (fill.kind) {
      case Kind::CLEAR:
        rasterizer_.FillClip(fill.item);
        break;
      case Kind::TRIANGLE: {
        const auto& vertices = list_->Vertices();
        const auto& indices = list_->Indices();
        rasterizer_.FillTriangle(vertices[indices[fill.item]], vertices[indices[fill.item + 1]],
                                 vertices[indices[fill.item + 2]]);
        break;
      }
      case Kind::PREPARED:
        rasterizer_.FillPrepared(prepared_[fill.item]);
        break;
      case Kind::IMAGE: {
        const ImageFill& image = images_[fill.item];
        rasterizer_.BlendImage(image.pixels, image.width, image.height, image.pitch, image.x, image.y,
                               image.tint);
        break;
      }
    }
  }
}

}  // namespace engine
