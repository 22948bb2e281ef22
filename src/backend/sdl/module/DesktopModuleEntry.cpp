// The entry point of the desktop module (the SDL backend built as a library the program loads when a run
// needs a window, a screenshot or a sound device). Only the module is built from this file: the tests and
// benchmarks link the backend's static library and use SdlDesktopDevices directly.

#include "backend/sdl/SdlDesktopDevices.h"

extern "C" __attribute__((visibility("default"))) engine::DesktopDevices* StickSiegeDesktopDevices() {
  static engine::sdl::SdlDesktopDevices devices;
  return &devices;
}
