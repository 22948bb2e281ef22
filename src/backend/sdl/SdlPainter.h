#pragma once
// Paints a draw list on an SDL renderer: clears to its colour, then triangles as geometry, texts
// through the text cache, and clip rectangles, in the list's order.

#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace engine::sdl {

class SdlText;

class SdlPainter {
 public:
  // text may be null: texts are then skipped.
  SdlPainter(SDL_Renderer* renderer, SdlText* text) : renderer_(renderer), text_(text) {}

  // Paints the whole list (does not present).
  void Paint(const DrawList& list);

 private:
  struct Clip {
    SDL_Rect rect;
    bool empty;  // nothing shows through: SDL would read an empty rectangle as "no clip"
  };
  void PushClip(Rect rect);
  void PopClip();
  void ApplyClip();

  SDL_Renderer* renderer_;
  SdlText* text_;
  std::vector<SDL_Color> colours_;  // the list's vertex colours as bytes, reused
  std::vector<Clip> clips_;
};

}  // namespace engine::sdl
