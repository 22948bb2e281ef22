#pragma once
// The record's coin and brain counters of the test scene, where the level's interface puts them;
// the rest of the level's interface (banners and panels) has no place in the test scene.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

struct LevelInterface;

// Builds the counters under ui.hud and hands them to ui.
void BuildTestLevelCounters(engine::Scene& scene, LevelInterface& ui);

}  // namespace content
