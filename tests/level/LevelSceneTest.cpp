// The 24 level scenes as the game registers them: each builds from its data file, holds its waves
// and its interface, and the curve of difficulty climbs to the boss fights.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "TestWorld.h"
#include "content/SceneRegistry.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "level/EnemiesManager.h"
#include "level/LevelManager.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "services/AdManager.h"
#include "state/GameInfoManager.h"

namespace {

TEST(LevelScenes, EveryMapLevelBuildsWithItsWavesInterfaceAndStickman) {
  TestWorld world;
  content::RegisterScenes(world.Engine().sceneManager);
  float lastDifficulty = 0.f;
  for (int index = content::FIRST_LEVEL_SCENE; index <= content::LAST_LEVEL_SCENE; ++index) {
    SCOPED_TRACE("build index " + std::to_string(index));
    world.Engine().sceneManager.LoadSceneImmediately(index);
    world.Frames(1);
    const int level = index - 1;
    ASSERT_NE(LevelManager::Instance, nullptr);
    EXPECT_EQ(LevelManager::Instance->level, level);
    if (level == 12 || level == 24) {
      EXPECT_TRUE(LevelManager::Instance->isBossFight);
    }
    EXPECT_GT(LevelManager::Instance->levelDifficulty, lastDifficulty)
        << "each level is harder than the one before";
    lastDifficulty = LevelManager::Instance->levelDifficulty;
    EXPECT_EQ(LevelManager::Instance->textPrize4->text,
              std::to_string(4 * LevelManager::Instance->levelMinReward));
    ASSERT_NE(StickmanController::Instance, nullptr);
    ASSERT_NE(GameInfoManager::Instance, nullptr);
    EXPECT_NE(AdManager::Instance, nullptr);

    EnemiesManager* waves = EnemiesManager::Instance;
    ASSERT_NE(waves, nullptr);
    EXPECT_GE(waves->totalWaves, 3);
    for (int w = 0; w < waves->totalWaves; ++w) {
      engine::GameObject* wave = waves->transform->GetChild(w)->gameObject;
      EXPECT_FALSE(wave->ActiveSelf()) << "waves wait for their turn";
      EXPECT_NE(wave->GetComponent<WaveManager>(), nullptr);
      EXPECT_GT(wave->transform->ChildCount(), 0);
    }
    engine::Transform* lastWave = waves->transform->GetChild(waves->totalWaves - 1);
    const bool bossFirst = lastWave->GetChild(0)->gameObject->name == "EvilHorn";
    EXPECT_EQ(bossFirst, LevelManager::Instance->isBossFight)
        << "the boss leads the last wave of a boss fight";
  }
}

TEST(LevelScenes, TheFirstLevelIsTheGentlest) {
  const content::LevelDef first = content::LevelDef::Load(1);
  EXPECT_FLOAT_EQ(first.levelDifficulty, 1.f);
  EXPECT_FALSE(first.isBossFight);
  int enemies = 0;
  for (const content::WaveDef& wave : first.waves) {
    enemies += static_cast<int>(wave.enemies.size());
    for (const content::EnemyDef& enemy : wave.enemies) EXPECT_EQ(enemy.kind, "Zombie1") << "walkers only";
  }
  EXPECT_LE(enemies, 10);
  const content::LevelDef last = content::LevelDef::Load(24);
  int lastEnemies = 0;
  for (const content::WaveDef& wave : last.waves) lastEnemies += static_cast<int>(wave.enemies.size());
  EXPECT_GT(lastEnemies, 4 * enemies);
}

TEST(LevelScenes, AMalformedLevelIsReportedWithItsPlace) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"level": 3})", "level03.json: \"waves\" must be a list of at least one wave"},
      {R"({"waves": [{"enemies": []}]})",
       "level03.json waves[0]: \"enemies\" must be a list of at least one enemy"},
      {R"({"waves": [{"enemies": [{"x": 3}]}]})",
       "level03.json waves[0] enemies[0]: \"kind\" must name a zombie kind"},
      {R"({"levelDifficulty": "hard", "waves": [{"enemies": [{"kind": "Zombie1"}]}]})",
       "level03.json: \"levelDifficulty\" must be a number"},
      {R"({"waves": [{"enemies": [{"kind": "Zombie1", "x": "left"}]}]})",
       "level03.json waves[0] enemies[0]: \"x\" must be a number"},
  };
  for (const Case& c : cases) {
    try {
      content::LevelDef::FromJson(nlohmann::json::parse(c.json), "level03.json");
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
