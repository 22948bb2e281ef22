/*
 * Composes the engine's frame into a DrawList, paints that on an OffscreenCanvas and saves it,
 * giving up at the first step that fails.
 */
#include "backend/sdl/Screenshot.h"

#include "backend/sdl/FrameComposer.h"
#include "backend/sdl/OffscreenCanvas.h"
#include "engine/core/Engine.h"

namespace engine::sdl {

bool SaveScreenshot(Engine& engine, UiSystem* ui, int width, int height, const std::string& path,
                    std::string& error) {
  if (path.empty()) {
    error = "the screenshot needs a file name";
    return false;
  }
  OffscreenCanvas canvas(width, height);
  if (!canvas.Ok()) {
    error = canvas.Error();
    return false;
  }
  // Missing texts only bring a warning: the rest of the picture is still painted and saved.
  if (!canvas.HasText()) engine.log.Warning("the screenshot has no texts: " + canvas.TextError());
  FrameComposer composer;
  DrawList list;
  composer.Compose(engine, ui, {static_cast<float>(width), static_cast<float>(height)}, list);
  canvas.Paint(list);
  return canvas.SavePng(path, error);
}

}  // namespace engine::sdl
