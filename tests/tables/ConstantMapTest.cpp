// Lookups in the fixed tables, including the failure on an unknown key.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tables/AbilityConstant.h"
#include "tables/ConstantMap.h"
#include "tables/ShopItemsConstant.h"

namespace {

TEST(ConstantMapTest, LooksUpByKeyInListedOrder) {
  // These checks run at compile time, so they also prove that the tables can be used in constant
  // expressions.
  static_assert(AbilityConstant::BASIC_DAMAGE["Grenade"] == 50.f);
  static_assert(AbilityConstant::BASIC_DAMAGE.Contains("SUV"));
  static_assert(!AbilityConstant::BASIC_DAMAGE.Contains("mine"));  // keys are case-sensitive
  const char* order[] = {"Mine", "Grenade", "SUV"};
  int i = 0;
  for (const auto& entry : AbilityConstant::COOLDOWN_DURATION) EXPECT_EQ(entry.first, order[i++]);
  // Catches a table with too few entries, which the loop alone would pass.
  EXPECT_EQ(i, 3);
}

#ifdef NDEBUG
// With NDEBUG the lookup goes on after logging and returns a zero value of the table's type: 0 for
// a price, a NONE boost for a ring.
TEST(ConstantMapTest, UnknownKeyLogsAndYieldsZero) {
  engine::LogCapture capture;
  EXPECT_EQ(AbilityConstant::BASIC_UPGRADE_COIN_PRICE["Laser"], 0);
  EXPECT_EQ(ShopItemsConstant::RING_BOOSTS["gun1"], ItemBoost(BOOST_TYPE::NONE, 0.f));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::ERROR, "Unknown table key: Laser"));
}
#else
// Without NDEBUG the same lookup ends the process, so it has to run as a death test.
TEST(ConstantMapDeathTest, UnknownKeyAsserts) {
  EXPECT_DEATH(AbilityConstant::BASIC_UPGRADE_COIN_PRICE["Laser"], "unknown table key");
}
#endif

}  // namespace
