#pragma once
// The desktop's devices: a window, an offscreen painter for screenshots and a sound device. The program
// asks for them only when a run needs one, so a run that needs none never loads the libraries behind them.

#include <memory>
#include <string>

#include "engine/platform/WindowOptions.h"

namespace engine {

class Engine;
class UiSystem;

// An open sound device, fed from the engine's mixer until it is destroyed.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // False when no device could be opened: the game runs silent.
  virtual bool IsOpen() const = 0;
};

class DesktopDevices {
 public:
  virtual ~DesktopDevices() = default;
  // Opens the window and runs the engine until it is closed; returns the process exit code.
  virtual int RunWindow(Engine& engine, UiSystem* ui, const WindowOptions& options) = 0;
  // Paints the frame as it stands at width × height and saves it at path as a PNG; on failure returns false
  // and says why in error.
  virtual bool SaveScreenshot(Engine& engine, UiSystem* ui, int width, int height, const std::string& path,
                              std::string& error) = 0;
  // Opens the default sound device, fed from engine.audio; without one, a silent output.
  virtual std::unique_ptr<SoundOutput> OpenSound(Engine& engine) = 0;
};

}  // namespace engine
