// A level far beyond a fresh player's strength, played by the autoplay bot while online: it takes
// the one revive the level offers, falls again, and the run ends lost with the loss saved.

#include <gtest/gtest.h>

#include "AutoplayFixture.h"
#include "engine/core/Engine.h"
#include "level/LevelManager.h"
#include "player/StickmanController.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

TEST_F(AutoplayFixture, TooHardALevelIsLostAfterTheOneReviveAndTheRunEnds) {
  constexpr int LAST_LEVEL = 24;
  GameInfo record = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());
  record.isTutorialShowed = true;
  record.mapLevel = LAST_LEVEL;
  SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);

  const AutoplayResult result = Play(LAST_LEVEL + 1).Run();

  ASSERT_TRUE(driver->Problem().empty()) << driver->Problem();
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.level, LAST_LEVEL);
  EXPECT_FALSE(result.won) << result.ToJson();
  EXPECT_EQ(result.stars, 0);
  ASSERT_NE(LevelManager::Instance, nullptr);
  EXPECT_TRUE(LevelManager::Instance->isUsedRevive);
  EXPECT_TRUE(StickmanController::Instance->isDead);

  const std::optional<GameInfo> saved = SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->mapLevel, LAST_LEVEL);
  EXPECT_EQ(saved->totalCoins, record.totalCoins + result.coins);
}
