#pragma once
// Paints a draw list on an SDL renderer: clears to its colour, then triangles as geometry, texts
// through the text cache, and clip rectangles, in the list's order.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RasterQueue.h"
#include "engine/render/TriangleRasterizer.h"

namespace engine::sdl {

class SdlText;

class SdlPainter {
 public:
  // text may be null: texts are then skipped.
  SdlPainter(SDL_Renderer* renderer, SdlText* text) : renderer_(renderer), text_(text) {}

  // Paints the whole list (does not present).
  void Paint(const DrawList& list);
  // Fills triangles straight into surface (the renderer's own target, 32-bit ARGB or XRGB) instead of going
  // through SDL's geometry calls, which the software renderer runs one slow triangle at a time, and
  // blends upright texts there too, band by band (RasterQueue). Turned texts still go through the
  // renderer. nullptr goes back to SDL's geometry.
  void FillDirectly(SDL_Surface* surface);
  bool FillsDirectly() const { return direct_ != nullptr; }

 private:
  struct Clip {
    SDL_Rect rect;
    bool empty;  // nothing shows through: SDL would read an empty rectangle as "no clip"
  };
  void PaintTriangles(const DrawList& list, std::uint32_t first, std::uint32_t count);
  void PaintText(const TextDraw& text);
  void PushClip(Rect rect);
  void PopClip();
  void ApplyClip();
  // Paints what the queue holds, after anything the renderer still has queued.
  void PaintQueued();

  SDL_Renderer* renderer_;
  SdlText* text_;
  SDL_Surface* direct_ = nullptr;
  TriangleRasterizer rasterizer_;
  RasterQueue queue_{rasterizer_};
  bool rendererBusy_ = false;       // commands queued in the renderer that must land before direct fills
  std::vector<SDL_Color> colours_;  // the list's vertex colours as bytes, reused
  std::vector<Clip> clips_;
};

}  // namespace engine::sdl
