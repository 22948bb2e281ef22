#pragma once
// The desktop frame loop: poll events, run a frame, draw the world then the interface, present.

#include "engine/platform/WindowOptions.h"

namespace engine {
class Engine;
class UiSystem;
}  // namespace engine

namespace engine::sdl {

// Opens the window and runs the engine until the window is closed (or options.maxFrames have run).
// ui may be null. Returns the process exit code: 0 after a normal close, 1 when no window could be
// opened (the message, which suggests --headless, has been printed to standard error).
int RunWindow(Engine& engine, UiSystem* ui, const WindowOptions& options = {});

}  // namespace engine::sdl
