#pragma once
// Builds one frame's drawing: the camera's background, the world's sprites, then the interface
// of the active scene and of the persistent scene (which stays on top, as loading screens do).

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
class Engine;
class UiSystem;
}  // namespace engine

namespace engine::sdl {

class FrameComposer {
 public:
  // Replaces out's contents with the frame as it stands; ui may be null (no interface drawn).
  void Compose(Engine& engine, UiSystem* ui, Vector2 screenSize, DrawList& out);
  WorldRenderer& World() { return world_; }

 private:
  WorldRenderer world_;
};

}  // namespace engine::sdl
