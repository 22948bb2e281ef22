#include <gtest/gtest.h>

#include "TestWorld.h"
#include "content/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "state/GameInfoManager.h"

namespace {

// Esc on the desktop is the pause button, and on the pause panel the resume button.
TEST(PauseKey, EscPausesTheLevelAndResumesIt) {
  TestWorld world;
  content::RegisterScenes(world.Engine().sceneManager);
  world.Engine().sceneManager.LoadSceneImmediately(3);  // map level 2
  world.Frames(2);
  auto& input = world.Engine().input;
  input.KeyDown(engine::Key::ESCAPE);
  world.Frames(1);
  EXPECT_EQ(world.Engine().time.timeScale, 0.f);
  EXPECT_TRUE(LevelManager::Instance->pauseBackground->gameObject->ActiveInHierarchy());
  input.KeyUp(engine::Key::ESCAPE);
  world.Frames(1);
  input.KeyDown(engine::Key::ESCAPE);
  world.Frames(1);
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  EXPECT_FALSE(LevelManager::Instance->pauseBackground->gameObject->ActiveInHierarchy());
}

}  // namespace
