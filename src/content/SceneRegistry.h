#pragma once
// Registers the builder of every scene of the game with the scene manager, by build index.

namespace engine {
class SceneManager;
}

namespace content {

// Build index of the engine's demo scene (kept until the game's own scenes fill every index).
constexpr int DEMO_SCENE = 25;

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
