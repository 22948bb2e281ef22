#pragma once
// The overlay that covers a scene while the next one loads, with its progress bar.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class UILevelsManager;

namespace content {

// Builds the (hidden) overlay under a screen canvas and hands it to the scene's levels manager.
void BuildLoadingOverlay(engine::Scene& scene, engine::Transform* canvas, UILevelsManager& levels);

}  // namespace content
