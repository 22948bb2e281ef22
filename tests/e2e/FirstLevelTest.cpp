// A first start on a fresh data directory, played by the autoplay bot: the start-up scene routes to
// map level 1, the bot closes the tutorial and wins, and the save file keeps what the win gave.

#include <gtest/gtest.h>

#include "AutoplayFixture.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/GameInfoConstant.h"
#include "state/SaveLoadSystem.h"

TEST_F(AutoplayFixture, FreshStartRoutesToLevelOneWhichTheBotWinsAndTheSaveKeeps) {
  const GameInfo fresh = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());

  const AutoplayResult result = Play(content::STARTUP_SCENE).Run();

  ASSERT_TRUE(driver->Problem().empty()) << driver->Problem();
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.level, 1);
  ASSERT_TRUE(result.won) << result.ToJson();
  EXPECT_GE(result.stars, 1);
  EXPECT_LE(result.stars, 3);
  EXPECT_GT(result.coins, 0);
  EXPECT_GT(result.exp, 0.f);

  const std::optional<GameInfo> saved = SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame();
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->isTutorialShowed);
  EXPECT_EQ(saved->mapLevel, 2);
  ASSERT_FALSE(saved->levelStars.empty());
  EXPECT_EQ(saved->levelStars[0], result.stars);
  EXPECT_EQ(saved->totalCoins, fresh.totalCoins + result.coins);
  EXPECT_EQ(saved->totalBrains, fresh.totalBrains + result.brains);
}
