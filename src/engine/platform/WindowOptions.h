#pragma once
// How the desktop window opens and how fast the loop runs.

#include <string>

namespace engine {

struct WindowOptions {
  std::string title = "Stick Siege";
  int width = 1280;  // window size at start, in screen coordinates
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool forceSoftware = false;  // skip the hardware renderer
  int targetFrameRate = 60;    // the cap when there is no vertical sync (0: none)
  long long maxFrames = 0;     // stop after this many frames (0: when the window closes)
};

}  // namespace engine
