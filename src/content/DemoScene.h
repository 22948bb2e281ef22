#pragma once
// A small scene that exercises the engine: falling boxes on a ground.

namespace engine {
class Scene;
}

namespace content {

void BuildDemoScene(engine::Scene& scene);

}  // namespace content
