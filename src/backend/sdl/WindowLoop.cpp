#include "backend/sdl/WindowLoop.h"

#include <SDL.h>

#include <iostream>

#include "backend/sdl/FontLocator.h"
#include "backend/sdl/FrameComposer.h"
#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlGamepads.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlPainter.h"
#include "backend/sdl/SdlText.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"

namespace engine::sdl {
namespace {

// Carries out what the game changed in its display settings since the last frame.
void ApplyDisplay(const DisplaySettings& wanted, DisplaySettings& applied, SdlWindow& window, bool& capped) {
  if (wanted.windowWidth != applied.windowWidth || wanted.windowHeight != applied.windowHeight) {
    applied.windowWidth = wanted.windowWidth;
    applied.windowHeight = wanted.windowHeight;
    if (!window.IsFullscreen()) window.SetSize(wanted.windowWidth, wanted.windowHeight);
  }
  if (wanted.fullscreen != applied.fullscreen) {
    applied.fullscreen = wanted.fullscreen;
    window.SetFullscreen(wanted.fullscreen);
    if (!wanted.fullscreen) window.SetSize(applied.windowWidth, applied.windowHeight);
  }
  const int vsync = wanted.vSyncCount > 0 ? 1 : 0;
  if (vsync != applied.vSyncCount) {
    applied.vSyncCount = vsync;
    window.SetVsync(vsync == 1);
  }
  capped = !window.HasVsync();
}

}  // namespace

int RunWindow(Engine& engine, UiSystem* ui, const WindowOptions& options) {
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
  if (!window) {
    std::cerr << "sticksiege: " << error << ".\n"
              << "To run without a window, use --headless (for example: sticksiege --headless "
                 "--frames 120 --screenshot shot.png).\n";
    return 1;
  }
  engine.log.Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, " +
                  window->RendererName() + " renderer" + (window->HasVsync() ? ", vertical sync" : ""));

  SdlText text(window->Renderer(), FontLocator::Find());
  if (!text.Ok())
    engine.log.Warning("texts will not be drawn: " + text.Error() + " (looked in " +
                       FontLocator::Candidates() + ")");
  SdlPainter painter(window->Renderer(), text.Ok() ? &text : nullptr);
  SdlInput input(engine.input);
  SdlGamepads pads(engine.input);
  SdlAudio audio(engine);  // without a sound device the game runs silent
  FrameComposer composer;
  DrawList list;
  engine.input.SetScreenSize(window->OutputSize());
  // The game fits its window to the display at its first frame; the window shows after it.
  engine.platform.SetUsableDisplay(window->UsableArea());

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool capped = !window->HasVsync() && options.targetFrameRate > 0;
  const double frameSeconds = options.targetFrameRate > 0 ? 1.0 / options.targetFrameRate : 0.0;
  // What the game asked of the window last; a change is carried out after the frame that made it.
  engine.display.fullscreen = window->IsFullscreen();
  engine.display.windowWidth = options.width;
  engine.display.windowHeight = options.height;
  DisplaySettings applied = engine.display;
  applied.vSyncCount = window->HasVsync() ? 1 : 0;
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  bool minimised = false;
  long long frames = 0;
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            engine.input.SetScreenSize(window->OutputSize());
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            engine.SetMinimised(true);  // the game stands still, as a phone's does in the background
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            engine.SetMinimised(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SetApplicationFocus(false);  // a level opens its pause panel
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SetApplicationFocus(true);
            break;
          case SDL_WINDOWEVENT_SHOWN:  // the system may know the window's frame by now
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            engine.platform.SetUsableDisplay(window->UsableArea());
            break;
          default:
            break;
        }
      }
      if (event.type == SDL_DISPLAYEVENT) engine.platform.SetUsableDisplay(window->UsableArea());
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        text.ClearTextures();
      if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11) {
        engine.display.fullscreen = !engine.display.fullscreen;
      }
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        pads.ReleaseAll();
      if (!pads.Handle(event)) input.Handle(event, window->OutputSize(), window->PixelRatio());
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto delta = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    engine.Frame(delta);
    ++frames;
    ApplyDisplay(engine.display, applied, *window, capped);
    if (frames == 1) window->Show();

    if (!minimised) {
      composer.Compose(engine, ui, engine.input.ScreenSize(), list);
      // Without a GPU the triangles go straight into the window's pixels, as offscreen: SDL's
      // software geometry runs each triangle as a command of its own.
      if (window->IsSoftware()) painter.FillDirectly(window->SoftwareSurface());
      painter.Paint(list);
      SDL_RenderPresent(window->Renderer());
    }
    if ((capped && frameSeconds > 0.0) || minimised) {
      // Without vertical sync, wait out the rest of the frame rather than spin.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      const double wait = (minimised ? 1.0 / 30.0 : frameSeconds) - spent;
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    if (options.maxFrames > 0 && frames >= options.maxFrames) running = false;
    if (engine.display.quitRequested) running = false;
  }
  return 0;
}

}  // namespace engine::sdl
