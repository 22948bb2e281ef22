#pragma once
// Stand-ins for the home scene and the map levels until they are built: each holds the record's
// manager and the scene-leaving buttons, so the start-up routing and the loads can be played.

namespace engine {
class Scene;
}

namespace content {

void BuildPlaceholderScene(engine::Scene& scene, int buildIndex);

}  // namespace content
