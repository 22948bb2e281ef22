/*
 * Hands each device request on to this namespace's SDL code.
 */
#include "backend/sdl/SdlDesktopDevices.h"

#include "backend/sdl/Screenshot.h"
#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/WindowLoop.h"

namespace engine::sdl {

int SdlDesktopDevices::RunWindow(Engine& engine, UiSystem* ui, const WindowOptions& options) {
  // Without sdl:: the call would find this method itself and recurse endlessly.
  return sdl::RunWindow(engine, ui, options);
}

bool SdlDesktopDevices::SaveScreenshot(Engine& engine, UiSystem* ui, int width, int height,
                                       const std::string& path, std::string& error) {
  return sdl::SaveScreenshot(engine, ui, width, height, path, error);
}

std::unique_ptr<SoundOutput> SdlDesktopDevices::OpenSound(Engine& engine) {
  // An object comes back even when no device opens; IsOpen tells.
  return std::make_unique<SdlAudio>(engine);
}

}  // namespace engine::sdl
