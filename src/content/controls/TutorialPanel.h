#pragma once
// The first level's tutorial: a panel with the instruction, the supply pig, the next control
// ("NEXT") and the close control, arrows that bob over the controls they point at, and the
// TutorialManager that runs it. All of it starts hidden; the manager shows it on a fresh record.

namespace engine {
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

class TutorialManager;

namespace content {

struct LevelControls;

TutorialManager* BuildLevelTutorial(engine::Scene& scene, engine::Transform* canvas,
                                    const LevelControls& controls,
                                    const engine::RectTransform* aimJoystick = nullptr);

}  // namespace content
