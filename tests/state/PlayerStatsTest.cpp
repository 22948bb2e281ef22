// The player's derived numbers on records that tell the rules apart.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "state/GameInfoConstant.h"
#include "state/PlayerStats.h"

namespace {

// A clock that always shows the same moment.
class FixedClock final : public engine::LocalClock {
 public:
  // The same moment as the milliseconds below when local time is UTC: 1715941800000 is 2024-05-17
  // 10:30 UTC.
  engine::LocalDateTime Now() const override { return {2024, 5, 17, 10, 30}; }
  std::int64_t UnixMilliseconds() const override { return 1715941800000; }
};

// Stats over a fresh record, with the home panel's gun slot settable as the manager's would be.
class TestStats : public PlayerStats {
 public:
  // The clock is a temporary that lives only until the default record has been built.
  TestStats() : PlayerStats(GameInfoConstant::GetDefaultGameInfos(FixedClock())) {}
  // Index into equippedGuns; tests change it to switch the gun that the damage figure counts.
  int selectedSlot = 0;

  // Adds an owned item with the catalogue's size.
  void Own(std::string id, ITEM_TYPE type, std::string name, int itemLevel, bool equipped) {
    // Guns take two cells and other kinds one. The equipped flag is stored as given and
    // equippedGuns stays as it was, so a test that wants a gun in a slot must also write its id
    // there.
    const int space = type == ITEM_TYPE::GUN ? 2 : 1;
    inventoryItems.emplace_back(std::move(id), type, std::move(name), itemLevel, space, equipped);
  }

 protected:
  int SelectedGunSlot() const override { return selectedSlot; }
};

// Baseline for the other tests: level 1, no skills, and the default gun as the only item. The
// Get...Stat methods give the panel's figures, which can use another scale than the values in
// play: speed is 2.5 in play and 25 on the panel.
TEST(PlayerStatsTest, FreshRecord) {
  const TestStats stats;
  EXPECT_EQ(stats.GetCurrentDamage(), 12.f);
  EXPECT_EQ(stats.GetDamageBonus(), 0.f);
  EXPECT_EQ(stats.GetDamageRewarded(), 0.f);
  EXPECT_EQ(stats.GetCurrentHealth(), 150.f);
  EXPECT_EQ(stats.GetCurrentMagic(), 15.f);
  EXPECT_EQ(stats.GetCurrentDefense(), 0.f);
  EXPECT_EQ(stats.GetDefenseBoostByItem(), 0.f);
  EXPECT_EQ(stats.GetCurrentDodgeBonus(), 0.f);
  EXPECT_EQ(stats.GetDodgeBoostByItem(), 0.f);
  EXPECT_EQ(stats.GetCurrentSpeed(), 2.5f);
  EXPECT_EQ(stats.GetSpeedBoostByItem(), 0.f);
  EXPECT_EQ(stats.GetCurrentGoldBonus(), 0.f);
  EXPECT_EQ(stats.GetCurrentExpBonus(), 0.f);
  EXPECT_EQ(stats.GetCurrentHealthRegenDuration(), 2.f);
  EXPECT_EQ(stats.GetCurrentMagicRegenDuration(), 2.f);
  EXPECT_EQ(stats.GetCurrentCriticalDamageChance(), 0.1f);
  EXPECT_EQ(stats.GetCurrentHeadshotDamagePercent(), 0.3f);
  EXPECT_EQ(stats.GetGunDamage("ItemGunDefault"), 5.f);
  EXPECT_EQ(stats.GetCurrentLevelExp(), 70.f);
  // The panel: the default gun sits in the selected slot 0.
  EXPECT_EQ(stats.GetDamageStat(), 17.f);
  EXPECT_EQ(stats.GetHealthStat(), 150.f);
  EXPECT_EQ(stats.GetMagicStat(), 15.f);
  EXPECT_EQ(stats.GetDefenseStat(), 0.f);
  EXPECT_EQ(stats.GetDodgeStat(), 0.f);
  EXPECT_EQ(stats.GetSpeedStat(), 25.f);
}

// The health figures fit a gain per level that grows by 1 every ten levels: 5 each up to level 10
// (150 + 9 × 5 = 195), then 6 each up to level 20 (195 + 10 × 6 = 255). Magic fits 15 plus half
// the level rounded down, so levels 10 and 11 both give 20. A skill then adds a share of the
// level's value, rounded up.
TEST(PlayerStatsTest, HealthAndMagicByLevelAndSkill) {
  struct Case {
    int level;
    int healthSkill;
    int magicSkill;
    float health;
    float magic;
  };
  const Case cases[] = {
      {1, 0, 0, 150.f, 15.f},
      {2, 0, 0, 155.f, 16.f},
      {10, 0, 0, 195.f, 20.f},
      {11, 0, 0, 201.f, 20.f},
      {20, 0, 0, 255.f, 25.f},
      {100, 0, 0, 1095.f, 65.f},
      {200, 0, 0, 3045.f, 115.f},
      {20, 10, 0, 294.f, 25.f},  // 255 + ceil(255 × 10 × 0.015) = 255 +
                                 // ceil(38.25)
      {20, 0, 10, 255.f, 28.f},  // 25 + ceil(25 × 10 × 0.01) = 25 + ceil(2.5)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TestStats stats;
    stats.level = c.level;
    stats.skillLevel["Health"] = c.healthSkill;
    stats.skillLevel["Magic"] = c.magicSkill;
    EXPECT_EQ(stats.GetCurrentHealth(), c.health);
    EXPECT_EQ(stats.GetHealthStat(), c.health);
    EXPECT_EQ(stats.GetCurrentMagic(), c.magic);
    EXPECT_EQ(stats.GetMagicStat(), c.magic);
  }
}

// The figures fit steps of 14 times 2, 3 and so on up to 10, starting again at 1 after each tenth
// level: 70 + 28 = 98, 98 + 42 = 140, 686 + 140 = 826 at level 10, then only 14 more for 840 at
// level 11. The cases sit on both sides of such a turn.
TEST(PlayerStatsTest, ExperienceCurve) {
  const std::pair<int, float> cases[] = {{1, 70.f},      {2, 98.f},     {3, 140.f},   {9, 686.f},
                                         {10, 826.f},    {11, 840.f},   {20, 1596.f}, {100, 7756.f},
                                         {199, 15316.f}, {200, 15456.f}};
  for (const auto& [level, exp] : cases) {
    TestStats stats;
    stats.level = level;
    EXPECT_EQ(stats.GetCurrentLevelExp(), exp) << level;
  }
}

// The bonus fits 0.3 per gym level, rounded. The levels 5, 15 and 25 land on halves: 1.5 becomes
// 2, 4.5 becomes 4 and 7.5 becomes 8. Rounding halves up would give 5 at level 15.
TEST(PlayerStatsTest, GymLevelsRoundHalvesToEven) {
  const std::pair<int, float> cases[] = {{0, 0.f},  {1, 0.f},  {2, 1.f}, {3, 1.f}, {4, 1.f},
                                         {5, 2.f},  {6, 2.f},  {7, 2.f}, {8, 2.f}, {9, 3.f},
                                         {10, 3.f}, {15, 4.f}, {25, 8.f}};
  for (const auto& [gymLevel, bonus] : cases) {
    TestStats stats;
    stats.damageLevel = gymLevel;
    EXPECT_EQ(stats.GetDamageBonus(), bonus) << gymLevel;
    EXPECT_EQ(stats.GetCurrentDamage(), 12.f + bonus) << gymLevel;
    // The price is for the level to be bought, so it starts at 150 for gym level 0.
    EXPECT_EQ(stats.GetNextDamagePrice(), (gymLevel + 1) * 150) << gymLevel;
  }
}

// Each player level above the first adds 1: level 5 gives 12 + 4 = 16. Map level 9 brings a reward
// of 1, which level 8 does not have yet and which is still 1 at level 24.
TEST(PlayerStatsTest, DamageFollowsLevelAndMapReward) {
  const struct {
    int level;
    int mapLevel;
    float damage;
  } cases[] = {{1, 8, 12.f}, {1, 9, 13.f}, {5, 1, 16.f}, {5, 24, 17.f}};
  for (const auto& c : cases) {
    TestStats stats;
    stats.level = c.level;
    stats.mapLevel = c.mapLevel;
    EXPECT_EQ(stats.GetCurrentDamage(), c.damage) << c.level << " " << c.mapLevel;
    EXPECT_EQ(stats.GetDamageRewarded(), c.mapLevel >= 9 ? 1.f : 0.f);
  }
}

TEST(PlayerStatsTest, RingCountsOnlyWhenEquipped) {
  TestStats stats;
  stats.Own("Item1", ITEM_TYPE::RING, "ring1", 2, false);
  EXPECT_EQ(stats.GetCurrentHealth(), 150.f);
  // Own appends, so back() is the ring just added. The boost is worked out on each call: changing
  // the flag is enough to move health from 150 to 157.
  stats.inventoryItems.back().isEquipped = true;
  EXPECT_EQ(stats.GetCurrentHealth(), 157.f);
  EXPECT_EQ(stats.GetHealthStat(), 157.f);
}

TEST(PlayerStatsTest, ArmorDodgeInPlayAndOnThePanel) {
  TestStats stats;
  stats.Own("Item1", ITEM_TYPE::ARMOR, "armor1", 2, true);
  // The exact comparison repeats the arithmetic in floats, step by step; the line below gives the
  // readable value, 0.035 / 2.5 = 0.014, with a tolerance.
  EXPECT_EQ(stats.GetDodgeBoostByItem(), (0.025f + 0.005f * 2.f) / 2.5f);
  EXPECT_FLOAT_EQ(stats.GetDodgeBoostByItem(), 0.014f);
  EXPECT_EQ(stats.GetDodgeStat(), 4.f);  // ceil(0.035 / 0.01), without the division by 2.5
  // The dodge bonus leaves items out; armor shows only in the boost by item and on the panel.
  EXPECT_EQ(stats.GetCurrentDodgeBonus(), 0.f);
}

// Seven items with their boosts spread over several stats, so a boost added to the wrong sum
// changes some figure. Flat boosts grow by 1 per item level, percentage boosts by 0.005: helmet2
// at level 4 gives 0.05 + 4 × 0.005 = 0.07.
TEST(PlayerStatsTest, ItemBoostsSumOverEquippedItemsByStat) {
  TestStats stats;
  stats.Own("Item1", ITEM_TYPE::HELMET, "helmet1", 1, true);      // DEFENSE 3 + 1
  stats.Own("Item2", ITEM_TYPE::RING, "ring2", 0, true);          // DEFENSE 7
  stats.Own("Item3", ITEM_TYPE::RING, "ring4", 5, false);         // not equipped
  stats.Own("Item4", ITEM_TYPE::BOOT, "boot1", 2, true);          // SPEED 3 + 2
  stats.Own("Item5", ITEM_TYPE::HELMET, "helmet2", 4, true);      // GOLD 0.05 + 0.02
  stats.Own("Item6", ITEM_TYPE::BACKPACK, "backpack1", 0, true);  // EXP 0.05
  stats.Own("Item7", ITEM_TYPE::NECKLACE, "necklace1", 3, true);  // MAGIC 5 + 3
  stats.skillLevel["Gold"] = 2;
  // 4 from the helmet and 7 from ring2 make 11 points, worth 0.005 each in play; the panel shows
  // the points themselves.
  EXPECT_EQ(stats.GetDefenseBoostByItem(), 0.005f * 11.f);
  EXPECT_EQ(stats.GetDefenseStat(), 11.f);
  EXPECT_EQ(stats.GetSpeedBoostByItem(), 0.012f * 5.f);
  // The base of 25 plus the boots' 5 points.
  EXPECT_EQ(stats.GetSpeedStat(), 30.f);
  // Skill and item parts are summed in this grouping because float addition is not associative and
  // the comparison is exact.
  EXPECT_EQ(stats.GetCurrentGoldBonus(), 0.01f * 2.f + (0.05f + 0.005f * 4.f));
  EXPECT_EQ(stats.GetCurrentExpBonus(), 0.05f);
  EXPECT_EQ(stats.GetCurrentMagic(), 23.f);
  EXPECT_EQ(stats.GetCurrentHealth(), 150.f);
}

TEST(PlayerStatsTest, SkillFigures) {
  const struct {
    int skill;
    float defense;
    float defenseStat;
    float dodgeStat;
    float speedStat;
  } cases[] = {
      {1, 0.015f, 2.f, 1.f, 26.f},  // panel ceilings lift hair-below products
      {2, 0.03f, 3.f, 1.f, 26.f},
      {10, 0.15f, 15.f, 5.f, 26.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    TestStats stats;
    for (const char* key :
         {"Defense", "Dodge", "Speed", "Headshot", "Health Regeneration", "Magic Regeneration", "Exp"}) {
      // The keys must match the record's spelling, spaces included: operator[] adds an unknown key
      // instead of failing, and the skill would stay at 0.
      stats.skillLevel[key] = c.skill;
    }
    const float s = static_cast<float>(c.skill);
    // The exact check mirrors the product in floats; the decimal from the table may differ in the
    // last bit, hence the tolerance on the next line.
    EXPECT_EQ(stats.GetCurrentDefense(), 0.015f * s);
    EXPECT_FLOAT_EQ(stats.GetCurrentDefense(), c.defense);
    EXPECT_EQ(stats.GetDefenseStat(), c.defenseStat);
    EXPECT_EQ(stats.GetCurrentDodgeBonus(), 0.005f * s);
    EXPECT_EQ(stats.GetDodgeStat(), c.dodgeStat);
    EXPECT_EQ(stats.GetCurrentSpeed(), 2.5f + 0.01f * s);
    EXPECT_EQ(stats.GetSpeedStat(), c.speedStat);
    EXPECT_EQ(stats.GetCurrentHeadshotDamagePercent(), 0.3f + 0.01f * s);
    // Skill shortens the regeneration time: at 10 it is 2 − 0.5 = 1.5.
    EXPECT_EQ(stats.GetCurrentHealthRegenDuration(), 2.f - 0.05f * s);
    EXPECT_EQ(stats.GetCurrentMagicRegenDuration(), 2.f - 0.05f * s);
    EXPECT_EQ(stats.GetCurrentExpBonus(), 0.01f * s);
  }
}

// Only the gun whose id is in the selected slot counts, whatever the equipped flags say. Slot 0
// gives 12 + 5 + 11 = 28, slot 1 gives 12 + 25 + 11 = 48, and an emptied slot 1 leaves 23.
TEST(PlayerStatsTest, DamageFigureFollowsTheSelectedGunSlot) {
  TestStats stats;
  stats.Own("Item2", ITEM_TYPE::GUN, "gun4", 3, true);  // 22 + 3
  stats.equippedGuns[1] = "Item2";
  stats.Own("Item3", ITEM_TYPE::BACKPACK, "backpack2", 1, true);  // always counts: 10 + 1
  stats.Own("Item4", ITEM_TYPE::GUN, "gun5", 0, false);
  EXPECT_EQ(stats.GetDamageStat(), 12.f + 5.f + 11.f);
  stats.selectedSlot = 1;
  EXPECT_EQ(stats.GetDamageStat(), 12.f + 25.f + 11.f);
  stats.equippedGuns[1] = "";  // an empty slot counts no gun
  EXPECT_EQ(stats.GetDamageStat(), 12.f + 11.f);
}

// The lookup goes by id and ignores the equipped flag: Item9 is not equipped and still gives 12 +
// 4 = 16. The id "suv" takes its damage from the ability level kept under "SUV". An unknown or
// empty id gives 0 rather than an error.
TEST(PlayerStatsTest, GunDamage) {
  TestStats stats;
  stats.Own("Item9", ITEM_TYPE::GUN, "gun3", 4, false);
  stats.Own("Item9", ITEM_TYPE::GUN, "gun5", 0, false);  // a later duplicate id is never reached
  stats.abilityLevel["SUV"] = 3;
  const std::pair<std::string_view, float> cases[] = {
      {"ItemGunDefault", 5.f}, {"Item9", 16.f}, {"suv", 9.f}, {"Item404", 0.f}, {"", 0.f}};
  for (const auto& [id, damage] : cases) EXPECT_EQ(stats.GetGunDamage(id), damage) << id;
}

// Each ability has another level, so reading the wrong entry shows. The magic costs fit 10 plus 2
// per level: 14 at level 2, 20 at level 5.
TEST(PlayerStatsTest, AbilityDamageAndMagicCost) {
  TestStats stats;
  stats.abilityLevel["Mine"] = 0;
  stats.abilityLevel["Grenade"] = 2;
  stats.abilityLevel["SUV"] = 5;
  const struct {
    const char* name;
    float damage;
    float magic;
  } cases[] = {{"Mine", 35.f, 10.f}, {"Grenade", 56.f, 14.f}, {"SUV", 65.f, 20.f}};
  for (const auto& c : cases) {
    EXPECT_EQ(stats.GetEquipmentDamage(c.name), c.damage) << c.name;
    EXPECT_EQ(stats.GetEquipmentMagicPoint(c.name), c.magic) << c.name;
  }
}

// Production fits 20 + 30 × level, so level 10 gives 320. Both prices are for the next level: 150
// and 2 times (level + 1), which at level 10 makes 1650 coins and 22 brains.
TEST(PlayerStatsTest, Mine) {
  const struct {
    int mineLevel;
    int coinsPerHour;
    int coinPrice;
    int brainPrice;
  } cases[] = {{1, 50, 300, 4}, {2, 80, 450, 6}, {10, 320, 1650, 22}};
  for (const auto& c : cases) {
    TestStats stats;
    stats.mineLevel = c.mineLevel;
    EXPECT_EQ(stats.GetMineProducedCoinsPerHour(), c.coinsPerHour) << c.mineLevel;
    EXPECT_EQ(stats.GetNextMineCoinPrice(), c.coinPrice) << c.mineLevel;
    EXPECT_EQ(stats.GetNextMineBrainPrice(), c.brainPrice) << c.mineLevel;
  }
}

// The boost returned is the base for kind and name without the item's level: each item here has
// level 3, yet gun1 gives 5. The last row shows that the kind decides, since the name gun1 under
// NONE gives nothing.
TEST(PlayerStatsTest, ItemBoostByKind) {
  const struct {
    ITEM_TYPE type;
    const char* name;
    ItemBoost boost;
  } cases[] = {
      {ITEM_TYPE::GUN, "gun1", ItemBoost(BOOST_TYPE::DAMAGE, 5.f)},
      {ITEM_TYPE::HELMET, "helmet2", ItemBoost(BOOST_TYPE::GOLD, 0.05f)},
      {ITEM_TYPE::ARMOR, "armor1", ItemBoost(BOOST_TYPE::DODGE, 0.025f)},
      {ITEM_TYPE::RING, "ring3", ItemBoost(BOOST_TYPE::HEALTH, 15.f)},
      {ITEM_TYPE::NECKLACE, "necklace4", ItemBoost(BOOST_TYPE::GOLD, 0.15f)},
      {ITEM_TYPE::BOOT, "boot2", ItemBoost(BOOST_TYPE::DODGE, 0.01f)},
      {ITEM_TYPE::BACKPACK, "backpack4", ItemBoost(BOOST_TYPE::DAMAGE, 20.f)},
      {ITEM_TYPE::PET, "pet1", ItemBoost(BOOST_TYPE::NONE, 0.f)},
      {ITEM_TYPE::BRAIN, "brain1", ItemBoost(BOOST_TYPE::NONE, 0.f)},
      {ITEM_TYPE::NONE, "gun1", ItemBoost(BOOST_TYPE::NONE, 0.f)},
  };
  for (const auto& c : cases) {
    const Item item("Item1", c.type, c.name, 3, 1, true);
    EXPECT_EQ(PlayerStats::GetItemBoost(item), c.boost) << c.name;
  }
}

// All three items are equipped at level 5, so a level added without a base boost would show
// against the fresh record.
TEST(PlayerStatsTest, PetAndBrainItemsCountForNothing) {
  TestStats stats;
  stats.Own("Item1", ITEM_TYPE::PET, "pet1", 5, true);
  stats.Own("Item2", ITEM_TYPE::BRAIN, "brain1", 5, true);
  stats.Own("Item3", ITEM_TYPE::NONE, "", 5, true);
  const TestStats fresh;
  EXPECT_EQ(stats.GetCurrentHealth(), fresh.GetCurrentHealth());
  EXPECT_EQ(stats.GetDamageStat(), fresh.GetDamageStat());
  EXPECT_EQ(stats.GetDefenseStat(), fresh.GetDefenseStat());
  EXPECT_EQ(stats.GetSpeedStat(), fresh.GetSpeedStat());
}

}  // namespace
