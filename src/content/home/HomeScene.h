#pragma once
// The home scene (build index 1, level 0): the stickman among the five houses, the home props of the
// time of day, the home screen's counters and offers, and every house's panel.

namespace engine {
class Scene;
}

namespace content {

void BuildHomeScene(engine::Scene& scene);

}  // namespace content
