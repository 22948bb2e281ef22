#pragma once
// Draws the world through the main camera: every live sprite of the active and the persistent
// scene, by sorting order and then creation order, each tinted. Keeps its buffers between frames.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

namespace engine {

class Camera;
class Engine;
class Scene;
class SpriteRenderer;

class WorldRenderer {
 public:
  // Sets the draw list's clear colour to the camera's background and appends the sprites. Returns
  // the camera used; without one nothing is drawn and the screen is cleared to black.
  const Camera* Draw(Engine& engine, Vector2 screenSize, DrawList& out);
  // Draws the given scenes' sprites through a chosen camera.
  void Draw(const Camera& camera, const Scene* const* scenes, std::size_t sceneCount, Vector2 screenSize,
            DrawList& out);

  // Live sprites found by the last call (shapes off screen are then skipped one by one).
  std::size_t SpriteCount() const { return entries_.size(); }
  Tessellator& GetTessellator() { return tessellator_; }

 private:
  struct Entry {
    int sortingOrder;
    std::uint64_t creationNumber;
    const SpriteRenderer* sprite;
  };
  void Collect(const Scene& scene);

  std::vector<Entry> entries_;
  Tessellator tessellator_;
};

}  // namespace engine
