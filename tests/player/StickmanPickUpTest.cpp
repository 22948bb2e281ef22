/*
 * Lays pick-ups and grants experience to the stickman, then checks that his counters, the live
 * record, the texts and bars on the screen and the list of spawns agree. Pick-ups work through
 * physics: a trigger is placed so that it overlaps him, and a few frames must run before the
 * result can be read. Experience and daily rewards are called directly and show at once. Where an
 * earlier step may have spawned something, the list is cleared first, so that it holds what the
 * pick-up caused.
 */
#include "StickmanFixture.h"
#include "collectables/BrainController.h"
#include "collectables/CoinController.h"
#include "tables/StickmanConstant.h"

namespace {

class StickmanPickUpTest : public StickmanFixture {
 protected:
  // Lays a coin 0.2 to the right of him, near enough for its box to overlap him at once. The
  // fields are set before the next frame runs, so the touch already finds the value, the type and
  // whether the coin is grounded. The type selects the text that spawns: "Gold" gives
  // TextGoldCoin, "Silver" gives TextSilverCoin.
  CoinController* DropCoin(std::string tag, int value, bool grounded, std::string coinType = "Gold") {
    engine::GameObject* coin =
        DropPickUp(std::move(tag), stickman->transform->Position() + engine::Vector3{0.2f, 0.f, 0.f});
    auto* controller = coin->AddComponent<CoinController>();
    controller->value = value;
    controller->coinType = std::move(coinType);
    controller->isGrounded = grounded;
    return controller;
  }
};

TEST_F(StickmanPickUpTest, AGroundedCoinCountsWithTheGoldBonusRoundedUpButTellsItsOwnWorth) {
  StartScene();
  stickman->goldBonus = 0.05f;
  CoinController* coin = DropCoin("Coin", 3, true);
  const engine::Vector3 lay = coin->transform->Position();  // it flies off once taken
  world.Frames(2);
  EXPECT_EQ(stickman->totalCoins, 4) << "3 + ceil(0.15)";
  EXPECT_EQ(Info().totalCoins, 4);
  EXPECT_EQ(textCoins->text, "4");
  EXPECT_TRUE(coin->isMoving) << "it flies to the counter";
  const auto texts = SpawnsOf("TextGoldCoin");
  ASSERT_EQ(texts.size(), 1u);
  // The text tells the plain value of 3, while the counter took 4 with the bonus; the two differ
  // on purpose.
  EXPECT_EQ(texts[0].text, "+3");
  EXPECT_LT((texts[0].position - lay).Magnitude(), 1e-4f) << "where it lay";
}

TEST_F(StickmanPickUpTest, ACoinStillInTheAirIsNotCollectedByThatTouch) {
  StartScene();
  CoinController* coin = DropCoin("Coin", 5, false);
  world.Frames(2);
  EXPECT_EQ(stickman->totalCoins, 0);
  EXPECT_FALSE(coin->isMoving);
  // A refused touch leaves no trace: no count, no flight to the counter, no text.
  EXPECT_TRUE(spawns.empty());
}

TEST_F(StickmanPickUpTest, APotOfGoldAddsAStarAfterItsText) {
  StartScene();
  CoinController* pot = DropCoin("PotOfGold", 20, true, "Silver");
  const engine::Vector3 lay = pot->transform->Position();
  world.Frames(2);
  EXPECT_EQ(stickman->totalCoins, 20);
  // The whole list is compared, so the order counts and a further spawn would fail the test.
  EXPECT_EQ(SpawnTags(), (std::vector<std::string>{"TextSilverCoin", "Star"}));
  EXPECT_EQ(SpawnsOf("Star")[0].position, lay);
}

TEST_F(StickmanPickUpTest, ABrainCountsOneWithoutBonus) {
  StartScene();
  // A bonus of 0.5 would turn one brain into two if it were applied, since bonuses are rounded up.
  stickman->goldBonus = 0.5f;
  engine::GameObject* brain = DropPickUpAtStickman("Brain");
  brain->AddComponent<BrainController>()->isGrounded = true;
  world.Frames(2);
  EXPECT_EQ(stickman->totalBrains, 1);
  EXPECT_EQ(Info().totalBrains, 1);
  EXPECT_EQ(textBrains->text, "1");
  ASSERT_EQ(SpawnsOf("TextBrain").size(), 1u);
  EXPECT_EQ(SpawnsOf("TextBrain")[0].text, "+1");
}

// Runs once for each boost tag, and takes the dropping of pick-ups from the other fixture.
class StickmanMachineRefusalTest : public StickmanPickUpTest,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(StickmanMachineRefusalTest, TheMachineLeavesTheBoostOnTheGround) {
  StartScene();
  stickman->TransformToMachine();
  // Forgets what the transformation itself may have spawned, so that the last check speaks for the
  // boost alone.
  spawns.clear();
  engine::GameObject* boost = DropPickUpAtStickman(GetParam());
  world.Frames(3);
  EXPECT_TRUE(boost->ActiveSelf()) << "it can be taken later";
  EXPECT_FALSE(stickman->isUsingWings);
  EXPECT_FALSE(stickman->isUsingSUV);
  // The checks cover the effects of all four boosts, whichever one lies there, so a tag that
  // triggers the wrong boost is caught too.
  EXPECT_FLOAT_EQ(stickman->damageBoost, 0.f);
  EXPECT_FALSE(stickman->shield->ActiveSelf());
  EXPECT_TRUE(spawns.empty());
}

INSTANTIATE_TEST_SUITE_P(Boosts, StickmanMachineRefusalTest,
                         ::testing::Values("Wing", "Antidote", "StimPack", "SUV"));

TEST_F(StickmanPickUpTest, AMedKitRefillsHealthEvenForTheMachine) {
  StartScene();
  stickman->TransformToMachine();
  // The machine's defence of 0.3 lets 70 of the 100 through, which leaves 80 of 150 for the kit to
  // refill.
  stickman->TakeDamage(100.f, {});
  spawns.clear();
  engine::GameObject* kit = DropPickUpAtStickman("MedKit");
  world.Frames(2);
  EXPECT_FLOAT_EQ(stickman->health, 150.f);
  EXPECT_EQ(textHealth->text, "150/150");
  EXPECT_FLOAT_EQ(healthBar->FillAmount(), 1.f);
  EXPECT_FALSE(kit->ActiveSelf());
  EXPECT_EQ(SpawnTags(), (std::vector<std::string>{"Heart"}));
}

TEST_F(StickmanPickUpTest, TheMachineStillCollectsCoinsAndBrains) {
  StartScene();
  stickman->TransformToMachine();
  DropCoin("Coin", 3, true);
  DropPickUpAtStickman("Brain")->AddComponent<BrainController>()->isGrounded = true;
  // Both lie within his reach, so the same frames must handle two triggers without one hiding the
  // other.
  world.Frames(2);
  EXPECT_EQ(stickman->totalCoins, 3);
  EXPECT_EQ(stickman->totalBrains, 1);
}

TEST_F(StickmanPickUpTest, ATriggerOfAnotherTagIsLeftAlone) {
  StartScene();
  spawns.clear();
  engine::GameObject* other = DropPickUpAtStickman("Enemy");
  world.Frames(2);
  EXPECT_TRUE(other->ActiveSelf());
  EXPECT_EQ(stickman->totalCoins, 0);
  EXPECT_TRUE(spawns.empty());
}

TEST_F(StickmanPickUpTest, ANewPlayerNeedsSeventyAndTheBonusIsRoundedUp) {
  StartScene();
  EXPECT_FLOAT_EQ(stickman->levelExp, StickmanConstant::BASIC_EXP);
  stickman->expBonus = 0.1f;
  stickman->AddExp(7.f);
  EXPECT_FLOAT_EQ(stickman->exp, 8.f) << "7 + ceil(0.7)";
  EXPECT_FLOAT_EQ(Info().exp, 8.f);
  // The bar shows the share of the current level: 8 of the 70 needed, with the bonus already
  // counted.
  EXPECT_FLOAT_EQ(expBar->FillAmount(), 8.f / 70.f);
}

TEST_F(StickmanPickUpTest, ALevelUpKeepsTheRestAndRaisesTheMaximaNotTheCurrentValues) {
  StartScene();
  // He is put 5 short of the next level, so of the 30 gained 5 complete it and 25 carry over.
  stickman->exp = stickman->levelExp - 5.f;
  stickman->AddExp(30.f);
  EXPECT_EQ(stickman->level, 2);
  EXPECT_EQ(Info().level, 2);
  EXPECT_FLOAT_EQ(stickman->exp, 25.f);
  EXPECT_FLOAT_EQ(Info().exp, 25.f);
  EXPECT_FLOAT_EQ(stickman->levelExp, Info().GetCurrentLevelExp());
  // The bar is measured against the need of the new level, so levelExp must be raised before the
  // bar is filled.
  EXPECT_FLOAT_EQ(expBar->FillAmount(), 25.f / stickman->levelExp);
  EXPECT_EQ(textLevel->text, "2");
  EXPECT_FLOAT_EQ(stickman->startHealth, Info().GetCurrentHealth());
  EXPECT_FLOAT_EQ(stickman->health, 150.f) << "health rises by regeneration";
  EXPECT_TRUE(stickman->resurrectionLight->ActiveSelf());
  // The light of the level-up goes out by itself, and 2.1 s is enough for it.
  world.Seconds(2.1f);
  EXPECT_FALSE(stickman->resurrectionLight->ActiveSelf());
}

TEST_F(StickmanPickUpTest, AKillWorthTwoLevelsLevelsUpOnceNowAndOnceOnTheNextKill) {
  StartScene();
  stickman->AddExp(1000.f);
  EXPECT_EQ(stickman->level, 2);
  // The first level costs 70, so 1000 - 70 = 930 remain. AddExp raises at most one level per call,
  // and the rest waits.
  EXPECT_FLOAT_EQ(stickman->exp, 930.f);
  // A gain of 0 is enough to spend the waiting experience, as the level is checked on each call
  // below the cap.
  stickman->AddExp(0.f);
  EXPECT_EQ(stickman->level, 3);
}

TEST_F(StickmanPickUpTest, TheCapAtTwoHundredEmptiesTheBarAndIgnoresFurtherKills) {
  // The level must be in the record before the scene starts, because StartScene saves it and the
  // stickman reads it from there.
  record.level = StickmanConstant::MAX_LEVEL - 1;
  StartScene();
  stickman->AddExp(stickman->levelExp + 4.f);
  EXPECT_EQ(stickman->level, StickmanConstant::MAX_LEVEL);
  EXPECT_FLOAT_EQ(expBar->FillAmount(), 0.f);
  // The rest is read back, not assumed: at the cap the bar is empty even though exp may hold a
  // remainder, and further gains must leave that number alone.
  const float leftOver = stickman->exp;
  stickman->AddExp(500.f);
  EXPECT_EQ(stickman->level, StickmanConstant::MAX_LEVEL);
  EXPECT_FLOAT_EQ(stickman->exp, leftOver);
  EXPECT_FLOAT_EQ(Info().exp, leftOver);
}

TEST_F(StickmanPickUpTest, DailyRewardsGoStraightToTheRecord) {
  StartScene(0);
  stickman->AddDailyRewardCoin(300);
  stickman->AddDailyRewardBrain(2);
  EXPECT_EQ(Info().totalCoins, 300);
  EXPECT_EQ(textCoins->text, "300");
  EXPECT_EQ(Info().totalBrains, 2);
  EXPECT_EQ(stickman->totalCoins, 0) << "the stickman's own copy stays";
  // 100 - 70 = 30: a daily reward can raise the level in the record just as a kill does for the
  // stickman.
  stickman->AddDailyRewardExp(100.f);
  EXPECT_EQ(Info().level, 2);
  EXPECT_FLOAT_EQ(Info().exp, 30.f);
  // Both halves of the health text come from the record's health at the new level, so it shows as
  // full.
  EXPECT_EQ(textHealth->text, engine::TextFormat::Format("{0}/{0}", Info().GetCurrentHealth()));
}

}  // namespace
