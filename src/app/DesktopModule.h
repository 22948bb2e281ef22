#pragma once
// The desktop backend (window, screenshots, sound device) lives in a module beside the program and is
// loaded the first time a run needs it, so headless runs start without SDL and the libraries behind it.

#include <string>

namespace engine {
class DesktopDevices;
}

class DesktopModule {
 public:
  // The module's devices (loaded once, kept to the end of the process), or nullptr with the reason in
  // error: the module is missing beside the program, or does not load.
  static engine::DesktopDevices* Load(std::string& error);
};
