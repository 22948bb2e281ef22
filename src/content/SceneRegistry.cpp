/*
 * Ties each build index to a name and a builder function, which the scene manager keeps for when
 * that scene is wanted. Each builder is wrapped so that the scene gets its settings object before
 * its own content.
 */
#include "content/SceneRegistry.h"

#include <string>

#include "content/DemoScene.h"
#include "content/home/HomeScene.h"
#include "content/level/LevelScene.h"
#include "content/startup/StartupScene.h"
#include "content/testlevel/TestLevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "services/SettingsManager.h"

namespace content {
namespace {

// Every scene carries the desktop settings, whoever built the rest of it.
engine::SceneManager::Builder WithSettings(engine::SceneManager::Builder build) {
  // The builder is moved into the returned lambda, because that lambda is called long after this
  // function has returned.
  return [build = std::move(build)](engine::Scene& scene) {
    scene.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    build(scene);
  };
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(STARTUP_SCENE, "Startup", WithSettings(BuildStartupScene));
  scenes.Register(HOME_SCENE, "Home", WithSettings(BuildHomeScene));
  for (int index = FIRST_LEVEL_SCENE; index <= LAST_LEVEL_SCENE; ++index) {
    // The index is captured by value, as the loop is over when the builder runs. Names count from
    // the level, so build index 2 is "Level1".
    scenes.Register(index, "Level" + std::to_string(index - 1),
                    WithSettings([index](engine::Scene& s) { BuildLevelScene(s, index); }));
  }
  scenes.Register(TEST_LEVEL_SCENE, "TestLevel", WithSettings([](engine::Scene& s) { BuildTestLevel(s); }));
  scenes.Register(DEMO_SCENE, "Demo", WithSettings(BuildDemoScene));
}

}  // namespace content
