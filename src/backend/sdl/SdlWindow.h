#pragma once
// The desktop window and its renderer: hardware with vertical sync when the system has one, else
// SDL's software renderer. Owns SDL's video subsystem while it lives. The window opens hidden, so
// the game can fit its size to the display before anyone sees it (Show).

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowOptions.h"

namespace engine::sdl {

class SdlWindow {
 public:
  // Opens the window; on failure returns nullptr and says why in error (no display, no renderer).
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // The drawing area in pixels (larger than the window's coordinates on high-density screens).
  Vector2 OutputSize() const;
  // Pixels per window coordinate, per axis (mouse positions come in window coordinates).
  Vector2 PixelRatio() const;
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  // The window's size out of full screen, in screen coordinates; it stays centred on the usable
  // part of its display, its frame's top left corner never past the top left of that part.
  void SetSize(int width, int height);
  void Show();
  // The largest inside a window may have on the window's display: the display's usable bounds
  // less the window's frame (the frame counts as none while the system does not say it).
  DisplayArea UsableArea() const;
  // Turns vertical sync on or off; false when the renderer cannot.
  bool SetVsync(bool vsync);
  bool IsSoftware() const { return software_; }
  // The pixels SDL's software renderer paints and shows (the window's surface, found again each
  // frame: a resize makes a new one), so our own rasterizer can fill them; nullptr with a hardware
  // renderer.
  SDL_Surface* SoftwareSurface() const;
  bool HasVsync() const { return vsync_; }
  // The renderer's name, for the log.
  std::string RendererName() const;
  // Whether an OpenGL renderer string names a driver that draws on the CPU (Mesa's llvmpipe,
  // softpipe, swrast): SDL calls those accelerated, yet our own rasterizer paints faster than
  // SDL's geometry through them.
  static bool IsCpuGlRenderer(std::string_view glRenderer);

 private:
  SdlWindow() = default;
  // Places a window of that inside centred on the usable part of its display (see SetSize).
  void Centre(int width, int height);
  // The usable bounds of the window's display, in screen coordinates.
  SDL_Rect UsableBounds() const;
  // The window frame's thickness on each side (0 when unknown).
  struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  Frame Borders() const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool vsync_ = false;
  bool videoStarted_ = false;
};

}  // namespace engine::sdl
