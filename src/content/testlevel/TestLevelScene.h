#pragma once
// A level-like scene to play the stickman in without waves: the ground, the player as a level builds
// him (the stickman with his gun arm, war machine, power arms and abilities, the level's display and
// controls), the record's counters and a target dummy to shoot at.

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace content {

// A development scene after the game's 26 and the demo: the real levels own 2..25.
inline constexpr int TEST_LEVEL_SCENE = 27;

struct TestLevelOptions {
  // A scripted finger holding the aiming joystick towards this direction from the start (pictures
  // and demonstrations); none lets the player aim.
  std::optional<engine::Vector2> demoAim;

  // STICKSIEGE_DEMO_AIM="x,y" sets demoAim; an unreadable value is reported and ignored.
  static TestLevelOptions FromEnvironment();
};

void BuildTestLevel(engine::Scene& scene, const TestLevelOptions& options);
// With the options of the environment.
void BuildTestLevel(engine::Scene& scene);

}  // namespace content
