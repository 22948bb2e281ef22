// At home, the miner pays one day of its coins at the first home start of each calendar day, from
// the second day of play on; the coins-for-an-ad message uses the same alert.

#include <gtest/gtest.h>

#include <optional>

#include "TestWorld.h"
#include "content/level/LevelInterface.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanTemplate.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/platform/LocalClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "player/StickmanController.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

namespace {

using engine::LocalDateTime;

class MinerCoins : public testing::Test {
 protected:
  MinerCoins() { world.Platform().SetClock(&clock); }

  // Saves the record and starts the home scene (the stickman's start asks for the payout).
  void StartHome() {
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
    world.Load(1, [this](engine::Scene& s) {
      s.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
      manager = s.CreateObject("LevelManager")->AddComponent<LevelManager>();
      engine::Canvas* canvas = content::MakeScreenCanvas(s, "Canvas");
      content::BuildCoinAlert(s, canvas->transform, *manager);
      manager->textTotalCoins =
          content::MakeText(s, "TextTotalCoins", canvas->transform, {0.f, 1.f}, {}, {200.f, 50.f}, "", 30.f);
      auto* stickman =
          content::BuildStickman(s, content::StickmanDef::Load(), {})->GetComponent<StickmanController>();
      stickman->textTotalCoins = manager->textTotalCoins;
    });
    world.Frames(1);
  }
  GameInfo Saved() { return *SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame(); }
  int DayOfCoins() { return GameInfoManager::Instance->GetMineProducedCoinsPerHour() * 24; }
  bool AlertShowing() {
    return manager->imgAlertMinerCoin->gameObject->ActiveSelf() &&
           manager->imgAlertMinerCoin->gameObject->GetComponent<engine::Animator>()->GetBool("isShowing");
  }

  static constexpr LocalDateTime MONDAY{2026, 3, 2, 9};
  static constexpr LocalDateTime TUESDAY_MORNING{2026, 3, 3, 0, 5};
  engine::FixedClock clock{MONDAY};
  TestWorld world;
  GameInfo record = GameInfoConstant::GetDefaultGameInfos(clock);
  LevelManager* manager = nullptr;
};

TEST_F(MinerCoins, NothingOnTheDayOfTheFirstLoginThenOneDayOfCoinsOnceOnEachLaterDay) {
  record.totalCoins = 100;
  StartHome();
  EXPECT_EQ(GameInfoManager::Instance->totalCoins, 100);
  EXPECT_FALSE(manager->imgAlertMinerCoin->gameObject->ActiveSelf());

  clock.Set(TUESDAY_MORNING);
  record = Saved();
  StartHome();
  const int day = DayOfCoins();
  ASSERT_GT(day, 0);
  EXPECT_EQ(GameInfoManager::Instance->totalCoins, 100 + day);
  EXPECT_EQ(manager->textTotalCoins->text, std::to_string(100 + day));
  EXPECT_EQ(manager->textAlertMinerCoin->text, "RECEIVED " + std::to_string(day) + " COINS");
  EXPECT_TRUE(AlertShowing());
  world.Seconds(5.05f);
  EXPECT_FALSE(AlertShowing());
  const GameInfo saved = Saved();
  EXPECT_EQ(saved.totalCoins, 100 + day);
  ASSERT_TRUE(saved.lastReceivedMinerCoinsDate.has_value());
  EXPECT_EQ(saved.lastReceivedMinerCoinsDate->ToLocalDateTime().Date(), TUESDAY_MORNING.Date());

  clock.Set({2026, 3, 3, 23, 59});
  record = saved;
  StartHome();
  EXPECT_EQ(GameInfoManager::Instance->totalCoins, 100 + day) << "one payout per calendar day";
}

TEST_F(MinerCoins, TheAdCoinsMessageShowsForFiveSeconds) {
  StartHome();
  manager->ShowRewardMessage(2000);
  EXPECT_EQ(manager->textAlertMinerCoin->text, "RECEIVED 2000 COINS");
  EXPECT_TRUE(AlertShowing());
  world.Seconds(4.9f);
  EXPECT_TRUE(AlertShowing());
  world.Seconds(0.2f);
  EXPECT_FALSE(AlertShowing());
}

}  // namespace
