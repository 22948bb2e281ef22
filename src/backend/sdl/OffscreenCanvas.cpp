/*
 * Paints draw lists into a memory surface and reads the pixels back as colours or a PNG. The
 * constructor makes the surface, renderer, text and painter in that order and stops at the first
 * failure, leaving the reason in error_ and Ok() false. A missing font does not make Ok() false,
 * because text_ reports its own error.
 */
#include "backend/sdl/OffscreenCanvas.h"

#include <cstring>
#include <vector>

#include "backend/sdl/FontLocator.h"
#include "backend/sdl/PngWriter.h"

namespace engine::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height, Fill fill) : width_(width), height_(height) {
  // Returning here leaves both SDL pointers null, which the destructor and Ok() rely on.
  if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
    error_ = "a picture must be 1 to " + std::to_string(MAX_SIDE) + " pixels on each side, not " +
             std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("no memory for the picture (") + SDL_GetError() + ")";
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("SDL's software renderer did not start (") + SDL_GetError() + ")";
    return;
  }
  text_ = std::make_unique<SdlText>(renderer_, FontLocator::Find());
  painter_ = std::make_unique<SdlPainter>(renderer_, text_.get());
  if (fill == Fill::SPANS) painter_->FillDirectly(surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
  // The painter holds a plain pointer to text_, so it goes first. The renderer draws into the
  // surface, so the surface is freed last.
  painter_.reset();
  text_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Paint(const DrawList& list) {
  if (!Ok()) return;
  painter_->Paint(list);
  // SDL may queue drawing commands; flushing carries them out so that PixelAt and SavePng, which
  // read surface_ directly, see the finished picture.
  SDL_RenderFlush(renderer_);
}

Color OffscreenCanvas::PixelAt(int x, int y) const {
  if (!Ok() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // Rows are pitch bytes apart, which may exceed width × 4. With a pitch of 400, pixel (2, 1)
  // starts at byte 400 + 8 = 408.
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
  return Color::Bytes(r, g, b);
}

bool OffscreenCanvas::SavePng(const std::string& path, std::string& error) const {
  if (!Ok()) {
    error = error_;
    return false;
  }
  // The converted rows are packed without padding: a width of 100 gives 300 bytes per row. The
  // same stride goes to both the conversion and the writer.
  const std::size_t stride = static_cast<std::size_t>(width_) * 3;
  std::vector<std::uint8_t> rgb(stride * static_cast<std::size_t>(height_));
  if (SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                        SDL_PIXELFORMAT_RGB24, rgb.data(), static_cast<int>(stride)) != 0) {
    error = std::string("cannot read the picture back (") + SDL_GetError() + ")";
    return false;
  }
  return PngWriter::WriteRgb(path, width_, height_, rgb.data(), stride, error);
}

}  // namespace engine::sdl
