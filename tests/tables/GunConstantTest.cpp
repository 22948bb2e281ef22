// The gun tables, one row per gun and the SUV's gun.

#include <gtest/gtest.h>

#include <string_view>

#include "tables/GunConstant.h"

namespace {

// One gun's expected values across the eight tables, so a gun can be read as a whole although the
// game keeps a separate map for each property.
struct GunRow {
  std::string_view name;
  float shootDuration;
  float cooldownDuration;
  float reloadDuration;
  int clipCount;
  float basicDamage;
  float criticalDamagePercent;
  std::string_view bulletType;
  std::string_view shellType;
};

TEST(GunConstantTest, EveryMapMatchesEveryGun) {
  const GunRow rows[] = {
      {"gun1", 0.3f, 0.f, 1.f, 15, 5.f, 0.15f, "small bullet 1", "small shell"},
      {"gun2", 0.3f, 0.f, 1.f, 20, 8.f, 0.15f, "small bullet 1", "small shell"},
      {"gun3", 0.267f, 0.f, 1.5f, 20, 12.f, 0.15f, "medium bullet 1", "medium shell 1"},
      {"gun4", 0.267f, 0.8f, 2.5f, 8, 22.f, 0.2f, "shotgun bullet", "medium shell 1"},
      {"gun5", 0.2f, 0.f, 1.2f, 25, 16.f, 0.15f, "small bullet 2", "small shell"},
      {"suv", 0.133f, 0.f, 3.f, 50, 6.f, 0.15f, "medium bullet 2", "medium shell 2"},
  };
  for (const GunRow& row : rows) {
    // Names the gun in a failure message, since the expectations below are the same lines for each
    // row.
    SCOPED_TRACE(row.name);
    // Exact comparison of floats works here because both sides are the nearest float to the same
    // decimal, with no arithmetic in between.
    EXPECT_EQ(GunConstant::SHOOT_DURATION[row.name], row.shootDuration);
    EXPECT_EQ(GunConstant::COOLDOWN_DURATION[row.name], row.cooldownDuration);
    EXPECT_EQ(GunConstant::RELOAD_DURATION[row.name], row.reloadDuration);
    EXPECT_EQ(GunConstant::CLIP_COUNT[row.name], row.clipCount);
    EXPECT_EQ(GunConstant::BASIC_DAMAGE[row.name], row.basicDamage);
    EXPECT_EQ(GunConstant::CRITICAL_DAMAGE_PERCENT[row.name], row.criticalDamagePercent);
    EXPECT_EQ(GunConstant::BULLET_TYPE[row.name], row.bulletType);
    EXPECT_EQ(GunConstant::SHELL_TYPE[row.name], row.shellType);
  }
  // The rows prove that the six names are present; the size proves that there is no seventh. Only
  // the first and last tables are counted.
  EXPECT_EQ(GunConstant::SHOOT_DURATION.Size(), 6u);
  EXPECT_EQ(GunConstant::SHELL_TYPE.Size(), 6u);
}

TEST(GunConstantTest, ShortDurationsAreTheDecimalsNotFractions) {
  EXPECT_EQ(GunConstant::SHOOT_DURATION["gun3"], static_cast<float>(0.267));
  EXPECT_NE(GunConstant::SHOOT_DURATION["gun3"], 4.f / 15.f);
  EXPECT_EQ(GunConstant::SHOOT_DURATION["suv"], static_cast<float>(0.133));
  EXPECT_NE(GunConstant::SHOOT_DURATION["suv"], 2.f / 15.f);
}

}  // namespace
