#pragma once
// The home tutorial's card ("imgTutorial", with "btnNextHomeTutorial" and "btnCloseHomeTutorial")
// and its tap hint, hidden until the tutorial shows.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class HomeTutorialManager;

namespace content {

void BuildHomeTutorialPanel(engine::Scene& scene, engine::Transform* canvas, HomeTutorialManager& tutorial);

}  // namespace content
