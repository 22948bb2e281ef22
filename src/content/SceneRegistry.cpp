#include "content/SceneRegistry.h"

#include <string>

#include "content/DemoScene.h"
#include "content/home/HomeScene.h"
#include "content/level/LevelScene.h"
#include "content/startup/StartupScene.h"
#include "content/testlevel/TestLevelScene.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(STARTUP_SCENE, "Startup", BuildStartupScene);
  scenes.Register(HOME_SCENE, "Home", BuildHomeScene);
  for (int index = FIRST_LEVEL_SCENE; index <= LAST_LEVEL_SCENE; ++index) {
    scenes.Register(index, "Level" + std::to_string(index - 1),
                    [index](engine::Scene& s) { BuildLevelScene(s, index); });
  }
  scenes.Register(TEST_LEVEL_SCENE, "TestLevel", [](engine::Scene& s) { BuildTestLevel(s); });
  scenes.Register(DEMO_SCENE, "Demo", BuildDemoScene);
}

}  // namespace content
