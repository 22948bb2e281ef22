#pragma once
// The desktop window and its renderer: hardware with vertical sync when the system has one, else
// SDL's software renderer. Owns SDL's video subsystem while it lives.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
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
  // The window's size out of full screen, in screen coordinates; it stays centred.
  void SetSize(int width, int height);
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

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool vsync_ = false;
  bool videoStarted_ = false;
};

}  // namespace engine::sdl
