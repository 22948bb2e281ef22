#include "content/SceneRegistry.h"

#include "content/DemoScene.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(DEMO_SCENE, "Demo", BuildDemoScene); }

}  // namespace content
