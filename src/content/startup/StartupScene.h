#pragma once
// Build index 0: the trailer picture, and the routing of a fresh or returning player.

namespace engine {
class Scene;
}

namespace content {

void BuildStartupScene(engine::Scene& scene);

}  // namespace content
