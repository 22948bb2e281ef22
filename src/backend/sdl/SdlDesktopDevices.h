#pragma once
// The desktop's devices through SDL: the window loop, the offscreen screenshot and the sound device.

#include "engine/platform/DesktopDevices.h"

namespace engine::sdl {

class SdlDesktopDevices : public DesktopDevices {
 public:
  int RunWindow(Engine& engine, UiSystem* ui, const WindowOptions& options) override;
  bool SaveScreenshot(Engine& engine, UiSystem* ui, int width, int height, const std::string& path,
                      std::string& error) override;
  std::unique_ptr<SoundOutput> OpenSound(Engine& engine) override;
};

}  // namespace engine::sdl
