#pragma once
// Screenshots without a display: the engine's current frame painted offscreen, saved as a PNG.

#include <string>

namespace engine {
class Engine;
class UiSystem;
}  // namespace engine

namespace engine::sdl {

// Paints the frame as it stands (world, then the interface when ui is given) at width × height and
// saves it at path. On failure returns false and says why in error; nothing is written then.
bool SaveScreenshot(Engine& engine, UiSystem* ui, int width, int height, const std::string& path,
                    std::string& error);

}  // namespace engine::sdl
