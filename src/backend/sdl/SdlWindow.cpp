/*
 * Builds a window and renderer in stages, then answers size, placement and sync queries from live
 * SDL state. Open fills a partly built object, so an early return lets the destructor release just
 * the stages that were reached. Centre and UsableArea share UsableBounds and Borders, so placement
 * and the largest allowed size count the same frame. The software and vsync flags come from the
 * finished renderer, not from the options.
 */
#include "backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine::sdl {

namespace {

constexpr unsigned GL_RENDERER_STRING = 0x1F01;  // GL_RENDERER

// The OpenGL driver's own name of the renderer SDL made, or empty when it is not an OpenGL one.
std::string_view GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  // rfind with position 0 tests only the start, so "opengl" and "opengles2" both pass while
  // "direct3d11" yields an empty name.
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return {};
  const unsigned char* name = getString(GL_RENDERER_STRING);
  return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view{};
}

}  // namespace

bool SdlWindow::IsCpuGlRenderer(std::string_view glRenderer) {
  // Matches anywhere in the string, since drivers append details: "llvmpipe (LLVM, 256 bits)"
  // counts as CPU drawing. An empty string matches nothing, so renderers other than OpenGL are
  // kept.
  for (const std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (glRenderer.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Touch and mouse stay apart: the engine makes its own touch of the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Asks for linear filtering; SDL reads this hint when a texture is created, so it has to be set
  // before any texture exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Set only after initialisation succeeds, so the destructor never quits a subsystem that this
  // object did not start.
  w->videoStarted_ = true;
  // With no display SDL falls back to drivers that show nothing; unless asked for by name, that is
  // no display at all.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  // An SDL_VIDEODRIVER that is set but empty counts as no request.
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(requested && *requested)) {
    error =
        "no display to open a window on (SDL found only its \"" + std::string(driver) + "\" video driver)";
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->window_) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  // SDL centres on the whole display, which puts a window larger than it past its top left edge.
  if (!options.fullscreen) w->Centre(options.width, options.height);
  if (!options.forceSoftware) {
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rendererFlags);
    // A GPU-less machine's OpenGL draws on the CPU as well, only slower than our rasterizer.
    if (w->renderer_ && IsCpuGlRenderer(GlRendererOf(w->renderer_))) {
      SDL_DestroyRenderer(w->renderer_);
      w->renderer_ = nullptr;
    }
  }
  // Reached with no renderer when software is forced, when acceleration failed, or when a CPU
  // OpenGL renderer was just destroyed.
  if (!w->renderer_) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
      error = std::string("cannot create a renderer (") + SDL_GetError() + ")";
      return nullptr;
    }
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Reads back what SDL granted, because a request for vsync may not be honoured; the frame loop
  // paces itself by this flag.
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return w;
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window and both need the video subsystem, so they go in reverse
  // order of creation.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlWindow::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::PixelRatio() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Vector2 out = OutputSize();
  // A window without size gives a ratio of 1 instead of dividing by zero. Otherwise, 2560 output
  // pixels across 1280 window units give 2.
  if (ww <= 0 || wh <= 0) return {1.f, 1.f};
  return {out.x / static_cast<float>(ww), out.y / static_cast<float>(wh)};
}

bool SdlWindow::IsFullscreen() const {
  // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (fullscreen != IsFullscreen())
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::SetSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  Centre(width, height);
}

void SdlWindow::Centre(int width, int height) {
  const SDL_Rect usable = UsableBounds();
  const Frame frame = Borders();
  const int outerWidth = width + frame.left + frame.right;
  const int outerHeight = height + frame.top + frame.bottom;
  // Too big for the display, the window hangs past the bottom right: its title bar stays reachable.
  const int x = usable.x + std::max(0, (usable.w - outerWidth) / 2) + frame.left;
  const int y = usable.y + std::max(0, (usable.h - outerHeight) / 2) + frame.top;
  SDL_SetWindowPosition(window_, x, y);
}

void SdlWindow::Show() { SDL_ShowWindow(window_); }

SDL_Rect SdlWindow::UsableBounds() const {
  SDL_Rect bounds{0, 0, 0, 0};
  // A failed lookup returns a negative index, which becomes display 0.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) SDL_GetDisplayBounds(display, &bounds);
  return bounds;
}

SdlWindow::Frame SdlWindow::Borders() const {
  Frame frame;
  // Failure returns a fresh zero frame, dropping anything written to this one.
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

DisplayArea SdlWindow::UsableArea() const {
  const SDL_Rect usable = UsableBounds();
  const Frame frame = Borders();
  return {std::max(0, usable.w - frame.left - frame.right), std::max(0, usable.h - frame.top - frame.bottom)};
}

bool SdlWindow::SetVsync(bool vsync) {
  // On refusal vsync_ keeps its old value, so HasVsync still describes the renderer.
  if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) != 0) return false;
  vsync_ = vsync;
  return true;
}

SDL_Surface* SdlWindow::SoftwareSurface() const {
  return software_ ? SDL_GetWindowSurface(window_) : nullptr;
}

std::string SdlWindow::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name ? info.name : "unknown";
}

}  // namespace engine::sdl
