#pragma once
// A frame painted in memory by SDL's software renderer, without a window or a display:
// screenshots, tests and benchmarks.

#include <SDL.h>

#include <memory>
#include <string>

#include "backend/sdl/SdlPainter.h"
#include "backend/sdl/SdlText.h"
#include "engine/render/DrawList.h"

namespace engine::sdl {

class OffscreenCanvas {
 public:
  static constexpr int MAX_SIDE = 8192;

  // How triangles reach the pixels: straight into the surface span by span (the default), or
  // through SDL's own geometry calls, which its software renderer runs one triangle at a time.
  enum class Fill { SPANS, SDL_GEOMETRY };

  // A width × height canvas; Ok() says whether it could be made, Error() why not.
  OffscreenCanvas(int width, int height, Fill fill = Fill::SPANS);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  const std::string& Error() const { return error_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether texts can be drawn (the font was found); TextError() says why not.
  bool HasText() const { return text_ && text_->Ok(); }
  std::string TextError() const { return text_ ? text_->Error() : error_; }

  void Paint(const DrawList& list);
  // The painted colour at a pixel (opaque).
  Color PixelAt(int x, int y) const;
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  int width_;
  int height_;
  std::string error_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine::sdl
