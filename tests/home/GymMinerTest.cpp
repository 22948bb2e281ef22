// The gym's and the miner's prices, their refusals, the one-second bar and the mine's daily pay.

#include "HomeFixture.h"
#include "home/GymManager.h"
#include "home/MinerManager.h"
#include "state/DateTime.h"

namespace {

// Alpha of a price or label that cannot be paid, about 0.588 against 1 when it can.
constexpr float FAINT = 150.f / 255.f;

class GymMinerTest : public HomeFixture {
 protected:
  // Both accessors dereference the instance unchecked, so a test calls them only after Start() has
  // built the home scene.
  GymManager& Gym() { return *GymManager::Instance; }
  MinerManager& Miner() { return *MinerManager::Instance; }
};

TEST_F(GymMinerTest, AtOneCoinShortTheGymRefusesAndDimsItsPrice) {
  record.totalCoins = 149;
  Start();
  TapHouse("Gym");
  EXPECT_FALSE(Gym().btnBuy->Interactable());
  EXPECT_FLOAT_EQ(Gym().textCoin->color.a, FAINT);
  EXPECT_FLOAT_EQ(Gym().imgCoin->color.a, FAINT);
  EXPECT_EQ(TextOf(Gym().textCoin), "150");
  // Calling Upgrade directly goes round the disabled button, which shows that the method itself
  // refuses when the coins fall short.
  Gym().Upgrade();
  EXPECT_EQ(Info().damageLevel, 0);
  EXPECT_EQ(Info().totalCoins, 149);
}

TEST_F(GymMinerTest, WithThePriceTheGymSellsOneLevelAndShowsItAfterTheBar) {
  record.totalCoins = 150;
  Start();
  TapHouse("Gym");
  EXPECT_TRUE(Gym().btnBuy->Interactable());
  EXPECT_FLOAT_EQ(Gym().textCoin->color.a, 1.f);
  // Empties the ear of the sounds made by opening the house, so that the next reading holds the
  // buy button's click alone.
  ear.Heard();
  Tap("btnBuyGym");
  EXPECT_EQ(ear.Heard(), Heard{"button click"});
  EXPECT_EQ(Info().totalCoins, 0);
  EXPECT_EQ(Info().damageLevel, 1);
  // Level and coins are already on disk while the bar is still filling; the wait delays only what
  // the panel shows.
  EXPECT_EQ(Saved().damageLevel, 1);
  EXPECT_EQ(Saved().totalCoins, 0);
  EXPECT_TRUE(Shown(Gym().upgradeBackground));
  EXPECT_EQ(TextOf(Gym().textDamageLevel), "LEVEL 0");  // until the bar is full
  ASSERT_TRUE(RunUntil([&] { return !Gym().IsUpgrading(); }, 1.1f));
  EXPECT_EQ(TextOf(Gym().textDamageLevel), "LEVEL 1");
  EXPECT_EQ(TextOf(Gym().textCoin), "300");
  // The purchase left 0 coins against a new price of 300, so the button is disabled again after
  // the bar.
  EXPECT_FALSE(Gym().btnBuy->Interactable());
  EXPECT_FALSE(Shown(Gym().upgradeBackground));
}

TEST_F(GymMinerTest, ASecondPressDuringTheBarBuysNothing) {
  record.totalCoins = 10000;
  Start();
  TapHouse("Gym");
  Tap("btnBuyGym");
  Tap("btnBuyGym");
  EXPECT_EQ(Info().damageLevel, 1);
  EXPECT_EQ(Info().totalCoins, 10000 - 150);
  ASSERT_TRUE(RunUntil([&] { return !Gym().IsUpgrading(); }, 1.1f));
  // Once the bar is done the same button buys again, now at the second level's price: 10000 - 150
  // - 300 leaves 9550.
  Tap("btnBuyGym");
  EXPECT_EQ(Info().damageLevel, 2);
  EXPECT_EQ(Info().totalCoins, 10000 - 150 - 300);
}

TEST_F(GymMinerTest, TheMineNeedsBothCurrenciesAndRaisesItsCoinsPerHour) {
  // The coins match the price exactly and the brains are one short of 4, so a refusal can come
  // only from the brains.
  record.totalCoins = 300;
  record.totalBrains = 3;
  Start();
  TapHouse("Miner");
  EXPECT_EQ(TextOf(Miner().textMine), "MINE (LEVEL 1)");
  EXPECT_EQ(TextOf(Miner().textCoin), "50");
  EXPECT_EQ(TextOf(Miner().textCoinPrice), "300");
  EXPECT_EQ(TextOf(Miner().textBrainPrice), "4");
  EXPECT_FALSE(Miner().btnUpgrade->Interactable());
  EXPECT_FLOAT_EQ(Miner().textUpgrade->color.a, FAINT);
  Miner().Upgrade();
  EXPECT_EQ(Info().mineLevel, 1);

  // Changes the live state behind the open panel, which is then closed and opened again so that it
  // reads the new amount.
  Info().totalBrains = 4;
  Tap("btnCloseMiner");
  TapHouse("Miner");
  EXPECT_TRUE(Miner().btnUpgrade->Interactable());
  Tap("btnUpgradeMiner");
  EXPECT_EQ(Info().mineLevel, 2);
  // Both prices are taken in full: 300 coins and 4 brains leave nothing of either.
  EXPECT_EQ(Info().totalCoins, 0);
  EXPECT_EQ(Info().totalBrains, 0);
  EXPECT_EQ(Saved().mineLevel, 2);
  ASSERT_TRUE(RunUntil([&] { return !Miner().IsUpgrading(); }, 1.1f));
  EXPECT_EQ(TextOf(Miner().textMine), "MINE (LEVEL 2)");
  EXPECT_EQ(TextOf(Miner().textCoin), "80");
  EXPECT_EQ(TextOf(Miner().textCoinPrice), "450");
  EXPECT_EQ(TextOf(Miner().textBrainPrice), "6");
}

TEST_F(GymMinerTest, TheMinePaysADayOfCoinsOncePerDayAndNotOnTheFirstDay) {
  // The fixture's clock stands at 9:00 on 25 December, only 23 hours after this login, so the pay
  // follows the calendar day and not a full 24 hours.
  record.firstLoginDate = DateTime::Local({2026, 12, 24, 10, 0});
  record.totalCoins = 100;
  Start();
  // A level 1 mine makes 50 coins an hour, so a day pays 24 * 50 = 1200, which brings 100 to 1300.
  EXPECT_EQ(Info().totalCoins, 100 + 24 * 50);
  EXPECT_EQ(Saved().totalCoins, 100 + 24 * 50);
  EXPECT_TRUE(Shown(Find("imgAlertMinerCoin")));
  EXPECT_EQ(TextOf(Find("textAlertMinerCoin")->GetComponent<engine::Text>()), "RECEIVED 1200 COINS");

  // Back home the same day: nothing more.
  world.Load(HOME_SCENE, content::BuildHomeScene);
  world.Frames(2);
  EXPECT_EQ(Info().totalCoins, 100 + 24 * 50);
  // The next day: one more day of coins.
  clock.Set({2026, 12, 26, 0, 0});
  // Midnight is just 15 hours after the last pay, yet it counts as a new day. The scene is loaded
  // directly because Start() would save the test's original record over the progress made so far.
  world.Load(HOME_SCENE, content::BuildHomeScene);
  world.Frames(2);
  EXPECT_EQ(Info().totalCoins, 100 + 48 * 50);
}

TEST_F(GymMinerTest, OnTheDayOfTheFirstLoginTheMinePaysNothing) {
  // The first login date stays as the default record made it from the fixture's clock, the same
  // clock the scene runs on.
  record.totalCoins = 100;
  Start();
  EXPECT_EQ(Info().totalCoins, 100);
}

}  // namespace
