// The player, ability, level, reward, time, house and inventory tables.

#include <gtest/gtest.h>

#include <string_view>

#include "tables/AbilityConstant.h"
#include "tables/HouseConstant.h"
#include "tables/InventoryConstant.h"
#include "tables/LevelConstant.h"
#include "tables/RewardConstant.h"
#include "tables/StickmanConstant.h"
#include "tables/TimeConstant.h"

namespace {

// Holds the player, ability, level, reward, time, house and inventory constants to literal
// expected values. Most tests put the expectations in local rows and loop over them, adding the
// row's name or level to a failure, because all rows share the same check lines. Some values are
// checked with static_assert, so a wrong one stops the build instead of failing a run. The tests
// share no state and can run in any order. A deliberate balance change has to be made in the table
// and here together.
struct FloatConstant {
  std::string_view name;
  float actual;
  float expected;
};

TEST(StickmanConstantTest, EveryValue) {
  using S = StickmanConstant;
  // Needs MAX_LEVEL to be a compile-time constant; a changed value is reported by the compiler.
  static_assert(S::MAX_LEVEL == 200);
  // The first column repeats the constant's spelling as text, because that text is all that
  // identifies the row when a check fails.
  const FloatConstant rows[] = {
      {"BASIC_EXP", S::BASIC_EXP, 70.f},
      {"BASIC_EXP_BONUS", S::BASIC_EXP_BONUS, 0.01f},
      {"BASIC_DAMAGE", S::BASIC_DAMAGE, 12.f},
      {"BASIC_CRITICAL_DAMAGE_CHANCE", S::BASIC_CRITICAL_DAMAGE_CHANCE, 0.1f},
      {"BASIC_HEADSHOT_DAMAGE_PERCENT", S::BASIC_HEADSHOT_DAMAGE_PERCENT, 0.3f},
      {"BASIC_HEADSHOT_DAMAGE_PERCENT_BONUS", S::BASIC_HEADSHOT_DAMAGE_PERCENT_BONUS, 0.01f},
      {"BASIC_POWER_DAMAGE_PERCENT", S::BASIC_POWER_DAMAGE_PERCENT, 0.15f},
      {"BASIC_HEALTH", S::BASIC_HEALTH, 150.f},
      {"BASIC_HEALTH_PERCCENT_BONUS", S::BASIC_HEALTH_PERCCENT_BONUS, 0.015f},
      {"BASIC_HEALTH_REGEN_DURATION", S::BASIC_HEALTH_REGEN_DURATION, 2.f},
      {"HEALTH_REGEN_DURATION_DECREASE", S::HEALTH_REGEN_DURATION_DECREASE, 0.05f},
      {"BASIC_MAGIC", S::BASIC_MAGIC, 15.f},
      {"BASIC_MAGIC_PERCCENT_BONUS", S::BASIC_MAGIC_PERCCENT_BONUS, 0.01f},
      {"BASIC_MAGIC_REGEN_DURATION", S::BASIC_MAGIC_REGEN_DURATION, 2.f},
      {"MAGIC_REGEN_DURATION_DECREASE", S::MAGIC_REGEN_DURATION_DECREASE, 0.05f},
      {"BASIC_JUMP_FORCE", S::BASIC_JUMP_FORCE, 6.4f},
      {"HOME_JUMP_FORCE", S::HOME_JUMP_FORCE, 30.f},
      {"BASIC_DEFENSE_BONUS", S::BASIC_DEFENSE_BONUS, 0.015f},
      {"BASIC_GOLD_BONUS", S::BASIC_GOLD_BONUS, 0.01f},
      {"BASIC_DODGE_BONUS", S::BASIC_DODGE_BONUS, 0.005f},
      {"BASIC_SPEED", S::BASIC_SPEED, 2.5f},
      {"BASIC_SPEED_BONUS", S::BASIC_SPEED_BONUS, 0.01f},
      {"DAMAGE_PICK_UP_BOOST", S::DAMAGE_PICK_UP_BOOST, 0.3f},
      {"DEFENSE_PICK_UP_BOOST", S::DEFENSE_PICK_UP_BOOST, 0.3f},
  };
  // EXPECT_EQ compares floats exactly, with no tolerance. That works because both sides should
  // come from the same float value; a constant computed another way could differ in its last bit
  // and fail.
  for (const FloatConstant& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;
}

TEST(AbilityConstantTest, EveryAbility) {
  struct Row {
    std::string_view name;
    float damage;
    float magicPoint;
    float cooldown;
    int coinPrice;
    int brainPrice;
  };
  // One row gathers what the code keeps in five separate maps, each keyed by ability name. A new
  // ability therefore needs an entry in every map as well as a row here.
  const Row rows[] = {
      {"Mine", 35.f, 10.f, 12.f, 1000, 10},
      {"Grenade", 50.f, 12.f, 14.f, 1200, 15},
      {"SUV", 50.f, 15.f, 22.f, 1500, 20},
  };
  for (const Row& row : rows) {
    // Adds the ability's name to any failure in this pass of the loop.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(AbilityConstant::BASIC_DAMAGE[row.name], row.damage);
    EXPECT_EQ(AbilityConstant::BASIC_MAGIC_POINT[row.name], row.magicPoint);
    EXPECT_EQ(AbilityConstant::COOLDOWN_DURATION[row.name], row.cooldown);
    EXPECT_EQ(AbilityConstant::BASIC_UPGRADE_COIN_PRICE[row.name], row.coinPrice);
    EXPECT_EQ(AbilityConstant::BASIC_UPGRADE_BRAIN_PRICE[row.name], row.brainPrice);
  }
  // The loop looks up only the names it lists, so this count is what notices an extra entry in
  // BASIC_DAMAGE.
  EXPECT_EQ(AbilityConstant::BASIC_DAMAGE.Size(), 3u);
  EXPECT_EQ(AbilityConstant::BASIC_DAMAGE_INCREASE, 3.f);
  EXPECT_EQ(AbilityConstant::BASIC_MAGIC_POINT_INCREASE, 1.f);
}

TEST(LevelConstantTest, MapSizeAndModes) {
  // The two limits are separate values: 200 for MAX_MAP_LEVEL and 24 for CURRENT_MAX_MAP_LEVEL.
  static_assert(LevelConstant::MAX_MAP_LEVEL == 200);
  static_assert(LevelConstant::CURRENT_MAX_MAP_LEVEL == 24);
  struct Row {
    LEVEL_MODE mode;
    int value;
    float difficulty;
  };
  // The last row casts 7, which is none of the four named modes, and expects difficulty 0, the
  // same as NORMAL. This fixes the fallback for a mode value the function does not know.
  const Row rows[] = {{LEVEL_MODE::NORMAL, 0, 0.f},
                      {LEVEL_MODE::MEDIUM, 1, 0.15f},
                      {LEVEL_MODE::HARD, 2, 0.3f},
                      {LEVEL_MODE::HELL, 3, 0.6f},
                      {static_cast<LEVEL_MODE>(7), 7, 0.f}};
  for (const Row& row : rows) {
    EXPECT_EQ(static_cast<int>(row.mode), row.value);
    EXPECT_EQ(LevelConstant::GetModeDifficulty(row.mode), row.difficulty) << row.value;
  }
}

// Everything here is checked while compiling, so the body does nothing at run time. It fixes the
// 4-byte size and the number behind each enumerator; inserting one in the middle or reordering
// them shifts the numbers and breaks the build.
TEST(EnumerationTest, ValuesAre32BitAndNumbered) {
  static_assert(sizeof(DAMAGE_TYPE) == 4 && sizeof(LEVEL_MODE) == 4);
  static_assert(sizeof(REWARD_TYPE) == 4 && sizeof(TIME_OF_DAY) == 4);
  static_assert(static_cast<int>(DAMAGE_TYPE::NORMAL) == 0 && static_cast<int>(DAMAGE_TYPE::CRITICAL) == 1);
  static_assert(static_cast<int>(DAMAGE_TYPE::HEADSHOT) == 2 &&
                static_cast<int>(DAMAGE_TYPE::EXPLOSION) == 3);
  static_assert(static_cast<int>(REWARD_TYPE::DAILY_REWARD_DOUBLE) == 0);
  static_assert(static_cast<int>(REWARD_TYPE::REWARD_COINS) == 1);
  static_assert(static_cast<int>(REWARD_TYPE::REWARD_REVIVE) == 2);
  static_assert(static_cast<int>(TIME_OF_DAY::MORNING) == 0 && static_cast<int>(TIME_OF_DAY::AFTERNOON) == 1);
  static_assert(static_cast<int>(TIME_OF_DAY::EVENING) == 2);
}

TEST(RewardConstantTest, DailyAndAdRewardByLevel) {
  struct Row {
    int level;
    int coins;
    int brains;
    int exp;
    int adCoins;
  };
  // Level 1 gets the base amounts, and each level after it adds one increase. Level 11 is ten
  // increases up: 500 + 10 * 50 = 1000 coins, 5 + 10 * 1 = 15 brains, 30 + 10 * 10 = 130 exp and
  // 1000 + 10 * 500 = 6000 ad coins. A formula that multiplied by the level itself would already
  // fail at level 1.
  const Row rows[] = {{1, 500, 5, 30, 1000}, {2, 550, 6, 40, 1500}, {11, 1000, 15, 130, 6000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(RewardConstant::GetDailyRewardCoins(row.level), row.coins);
    EXPECT_EQ(RewardConstant::GetDailyRewardBrains(row.level), row.brains);
    EXPECT_EQ(RewardConstant::GetDailyRewardExp(row.level), row.exp);
    EXPECT_EQ(RewardConstant::GetAdRewardCoins(row.level), row.adCoins);
  }
  // The bases and increases are also checked on their own, so a failure shows whether a constant
  // or the level formula changed.
  EXPECT_EQ(RewardConstant::BASIC_DAILY_REWARD_COINS, 500);
  EXPECT_EQ(RewardConstant::BASIC_DAILY_REWARD_BRAINS, 5);
  EXPECT_EQ(RewardConstant::BASIC_DAILY_REWARD_EXP, 30);
  EXPECT_EQ(RewardConstant::BASIC_DAILY_REWARD_COINS_INCREASE, 50);
  EXPECT_EQ(RewardConstant::BASIC_DAILY_REWARD_BRAINS_INCREASE, 1);
  EXPECT_EQ(RewardConstant::BASIC_DAILY_REWARD_EXP_INCREASE, 10);
  EXPECT_EQ(RewardConstant::BASIC_AD_REWARD_COINS, 1000);
  EXPECT_EQ(RewardConstant::BASIC_AD_REWARD_COINS_INCREASE, 500);
  EXPECT_EQ(RewardConstant::MESSAGE_RECEIVE_DAILY_REWARD_NEXT_DAY,
            "YOU HAVE RECEIVED TODAY REWARD\nCOMEBACK NEXT DAY TO GET MORE");
  EXPECT_EQ(RewardConstant::MESSAGE_DAILY_REWARD_ADDED, "REWARD ADDED\nCOME EVERYDAY TO GET MORE");
}

TEST(TimeConstantTest, HoursAndTints) {
  using engine::Color;
  EXPECT_EQ(TimeConstant::COLOR_MORNING, Color::White());
  // The expected tint is built from 0 to 255 channel values, in red, green, blue, alpha order.
  EXPECT_EQ(TimeConstant::COLOR_AFTERNOON, Color::Bytes(255, 218, 218, 255));
  EXPECT_EQ(TimeConstant::COLOR_EVENING, Color::Bytes(185, 185, 185, 255));
  // The three start hours must stay in rising order, six hours apart.
  EXPECT_EQ(TimeConstant::START_MORNING_HOUR, 6);
  EXPECT_EQ(TimeConstant::START_AFTERNOON_HOUR, 12);
  EXPECT_EQ(TimeConstant::START_EVENING_HOUR, 18);
}

TEST(HouseConstantTest, MinerAndGym) {
  EXPECT_EQ(HouseConstant::BASIC_PRODUCED_COIN, 50);
  EXPECT_EQ(HouseConstant::BASIC_PRODUCED_COIN_INCREASE, 30);
  EXPECT_EQ(HouseConstant::BASIC_MINE_PRICE, 150);
  EXPECT_EQ(HouseConstant::BASIC_DAMAGE_PRICE, 150);
  // The f suffix matters: 0.3 as a double is not equal to 0.3f, so the exact comparison would fail
  // without it.
  EXPECT_EQ(HouseConstant::BASIC_DAMAGE_BONUS, 0.3f);
}

TEST(InventoryConstantTest, ColoursAndRowPrices) {
  using engine::Color;
  EXPECT_EQ(InventoryConstant::COLOR_ITEM_SLOT_NORMAL, Color::Bytes(255, 255, 255, 255));
  EXPECT_EQ(InventoryConstant::COLOR_ITEM_SLOT_DROPPABLE, Color::Bytes(52, 255, 64, 255));
  EXPECT_EQ(InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE, Color::Bytes(255, 50, 38, 255));
  EXPECT_EQ(InventoryConstant::COLOR_MATCHED_ITEM_TYPE, Color::Bytes(250, 255, 52, 255));
  struct Row {
    std::string_view row;
    int price;
  };
  // The rows stand in the map's own order, which the loop checks. That order is by row number, not
  // alphabetical, where Row10 would come before Row6.
  const Row rows[] = {{"Row6", 10000}, {"Row7", 20000}, {"Row8", 50000}, {"Row9", 80000}, {"Row10", 100000}};
  // Ends the test on a size mismatch, since the iterator below advances once per row and would
  // otherwise run past the map's end.
  ASSERT_EQ(InventoryConstant::ROW_PRICES.Size(), std::size(rows));
  auto entry = InventoryConstant::ROW_PRICES.begin();
  for (const Row& row : rows) {
    EXPECT_EQ(entry->first, row.row);
    // Reads the price and then steps to the next entry, so the key check above must come first.
    EXPECT_EQ((entry++)->second, row.price);
    // Looks the same price up by key, so both iteration and lookup are covered.
    EXPECT_EQ(InventoryConstant::ROW_PRICES[row.row], row.price);
  }
}

}  // namespace
