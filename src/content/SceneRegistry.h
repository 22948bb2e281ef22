#pragma once
// Registers the builder of every scene of the game with the scene manager, by build index.

namespace engine {
class SceneManager;
}

namespace content {

constexpr int STARTUP_SCENE = 0;
constexpr int HOME_SCENE = 1;
// Development scenes sit after the game's 26: the engine's demo.
constexpr int DEMO_SCENE = 26;

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
