// The item catalogue: every price, required level and boost, and the shop's colours and texts.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tables/ShopItemsConstant.h"

namespace {

// Checks the shop catalogue against literal rows that join what the tables keep in separate maps
// for price, required level and boost. A shared helper takes the three maps of one item kind with
// that kind's rows and reports mismatches by item name. Further tests cover compile-time lookups,
// the items above level 20, the shop's colours and messages, and the numbering and names of the
// boost types. A new item needs an entry in all three maps and a row here, at the same position as
// in the boost map.
struct CatalogueRow {
  std::string_view name;
  int price;
  int requiredLevel;
  BOOST_TYPE boostType;
  float boostValue;
};

// Checks one kind's three maps against its rows, in the catalogue's order.
template <typename Prices, typename Levels, typename Boosts>
void ExpectKind(const Prices& prices, const Levels& levels, const Boosts& boosts,
                const std::vector<CatalogueRow>& rows) {
  // A failed ASSERT returns from this helper only, so the calling test still goes on to the other
  // item kinds. The equal sizes also keep the boost iterator inside its map during the loop.
  ASSERT_EQ(prices.Size(), rows.size());
  ASSERT_EQ(levels.Size(), rows.size());
  ASSERT_EQ(boosts.Size(), rows.size());
  auto boost = boosts.begin();
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Order is checked through the boost map alone; the prices and levels below are found by name.
    EXPECT_EQ(boost->first, row.name);
    ++boost;
    EXPECT_EQ(prices[row.name], row.price);
    EXPECT_EQ(levels[row.name], row.requiredLevel);
    // Type and value are compared together as one ItemBoost, so the right number under the wrong
    // type still fails.
    EXPECT_EQ(boosts[row.name], ItemBoost(row.boostType, row.boostValue));
  }
}

TEST(ShopItemsConstantTest, CatalogueMatchesEveryRow) {
  using enum BOOST_TYPE;
  using S = ShopItemsConstant;
  // Boosts need not rise with price: gun5 costs more than gun4 but gives 16 damage against 22.
  ExpectKind(S::GUN_PRICES, S::GUN_REQUIRED_LEVELS, S::GUN_BOOSTS,
             {{"gun1", 500, 1, DAMAGE, 5.f},
              {"gun2", 2000, 5, DAMAGE, 8.f},
              {"gun3", 6000, 10, DAMAGE, 12.f},
              {"gun4", 12000, 15, DAMAGE, 22.f},
              {"gun5", 15000, 20, DAMAGE, 16.f}});
  // The scale of a boost depends on its type. In these rows GOLD, DODGE and EXP are fractions
  // below 1, such as 0.05, while the other types use values of 3 and up.
  ExpectKind(S::HELMET_PRICES, S::HELMET_REQUIRED_LEVELS, S::HELMET_BOOSTS,
             {{"helmet1", 2000, 5, DEFENSE, 3.f},
              {"helmet2", 6000, 10, GOLD, 0.05f},
              {"helmet3", 15000, 15, DEFENSE, 8.f},
              {"helmet4", 30000, 20, GOLD, 0.12f}});
  ExpectKind(S::ARMOR_PRICES, S::ARMOR_REQUIRED_LEVELS, S::ARMOR_BOOSTS,
             {{"armor1", 2000, 5, DODGE, 0.025f},
              {"armor2", 6000, 10, HEALTH, 10.f},
              {"armor3", 15000, 15, DODGE, 0.055f},
              {"armor4", 30000, 20, HEALTH, 30.f}});
  ExpectKind(S::RING_PRICES, S::RING_REQUIRED_LEVELS, S::RING_BOOSTS,
             {{"ring1", 2000, 5, HEALTH, 5.f},
              {"ring2", 6000, 10, DEFENSE, 7.f},
              {"ring3", 15000, 15, HEALTH, 15.f},
              {"ring4", 30000, 20, DEFENSE, 20.f}});
  ExpectKind(S::NECKLACE_PRICES, S::NECKLACE_REQUIRED_LEVELS, S::NECKLACE_BOOSTS,
             {{"necklace1", 2000, 5, MAGIC, 5.f},
              {"necklace2", 6000, 10, GOLD, 0.06f},
              {"necklace3", 15000, 15, MAGIC, 12.f},
              {"necklace4", 30000, 20, GOLD, 0.15f}});
  ExpectKind(S::BOOT_PRICES, S::BOOT_REQUIRED_LEVELS, S::BOOT_BOOSTS,
             {{"boot1", 2000, 5, SPEED, 3.f},
              {"boot2", 6000, 10, DODGE, 0.01f},
              {"boot3", 15000, 15, SPEED, 8.f},
              {"boot4", 30000, 20, DODGE, 0.03f}});
  // Backpacks have their own level steps, 10 to 40, where the other kinds stop at 20.
  ExpectKind(S::BACKPACK_PRICES, S::BACKPACK_REQUIRED_LEVELS, S::BACKPACK_BOOSTS,
             {{"backpack1", 5000, 10, EXP, 0.05f},
              {"backpack2", 10000, 20, DAMAGE, 10.f},
              {"backpack3", 20000, 30, EXP, 0.12f},
              {"backpack4", 40000, 40, DAMAGE, 20.f}});
}

TEST(ShopItemsConstantTest, NamedBoosts) {
  // These lookups run in the compiler, so the maps, their operator[] and the ItemBoost comparison
  // must all stay usable in constant expressions.
  static_assert(ShopItemsConstant::HELMET_BOOSTS["helmet2"] == ItemBoost(BOOST_TYPE::GOLD, 0.05f));
  static_assert(ShopItemsConstant::BACKPACK_BOOSTS["backpack4"] == ItemBoost(BOOST_TYPE::DAMAGE, 20.f));
  static_assert(ShopItemsConstant::ARMOR_BOOSTS["armor1"] == ItemBoost(BOOST_TYPE::DODGE, 0.025f));
}

TEST(ShopItemsConstantTest, OnlyTheLastBackpacksNeedMoreThanLevel20) {
  std::vector<std::string_view> above20;
  // Generic because the level maps may differ in type from kind to kind; it appends to the one
  // shared list.
  const auto collect = [&above20](const auto& levels) {
    for (const auto& [name, level] : levels) {
      // Strictly above 20, so the many items at exactly 20 are left out.
      if (level > 20) above20.push_back(name);
    }
  };
  using S = ShopItemsConstant;
  // The order of these calls sets the order of the collected names, which the final comparison
  // depends on.
  collect(S::GUN_REQUIRED_LEVELS);
  collect(S::HELMET_REQUIRED_LEVELS);
  collect(S::ARMOR_REQUIRED_LEVELS);
  collect(S::RING_REQUIRED_LEVELS);
  collect(S::NECKLACE_REQUIRED_LEVELS);
  collect(S::BOOT_REQUIRED_LEVELS);
  collect(S::BACKPACK_REQUIRED_LEVELS);
  // Vector equality covers count and order, so one more item above level 20 in any kind fails
  // here.
  EXPECT_EQ(above20, (std::vector<std::string_view>{"backpack3", "backpack4"}));
}

TEST(ShopItemsConstantTest, ColoursAndMessages) {
  using engine::Color;
  EXPECT_EQ(ShopItemsConstant::COLOR_REQUIRED_LEVEL_OK, Color::Bytes(82, 211, 77, 255));
  EXPECT_EQ(ShopItemsConstant::COLOR_REQUIRED_LEVEL_NOT_OK, Color::Bytes(255, 26, 0, 255));
  EXPECT_EQ(ShopItemsConstant::COLOR_BUY_ITEM_OK, Color::Bytes(50, 255, 0, 255));
  EXPECT_EQ(ShopItemsConstant::COLOR_BUY_NOT_OK, Color::Bytes(255, 16, 0, 255));
  // Shows that channels are stored scaled to 0 to 1: byte 211 becomes 211 / 255, about 0.827.
  EXPECT_FLOAT_EQ(ShopItemsConstant::COLOR_REQUIRED_LEVEL_OK.g, 211.f / 255.f);
  EXPECT_EQ(ShopItemsConstant::MESSAGE_BUY_ITEM_SUCCESS, "ITEM SENT TO INVENTORY");
  EXPECT_EQ(ShopItemsConstant::MESSAGE_BUY_ITEM_INVENTORY_FULL, "INVENTORY IS FULL");
}

TEST(BoostTypeTest, EnumeratorsAndNames) {
  struct Case {
    BOOST_TYPE type;
    int value;
    std::string_view name;
  };
  // The numbers run from 0 without gaps and NONE comes last, so a type added before it changes the
  // value of NONE.
  const Case cases[] = {{BOOST_TYPE::DAMAGE, 0, "DAMAGE"}, {BOOST_TYPE::DEFENSE, 1, "DEFENSE"},
                        {BOOST_TYPE::HEALTH, 2, "HEALTH"}, {BOOST_TYPE::MAGIC, 3, "MAGIC"},
                        {BOOST_TYPE::GOLD, 4, "GOLD"},     {BOOST_TYPE::EXP, 5, "EXP"},
                        {BOOST_TYPE::SPEED, 6, "SPEED"},   {BOOST_TYPE::DODGE, 7, "DODGE"},
                        {BOOST_TYPE::NONE, 8, "NONE"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.type), c.value);
    EXPECT_EQ(BoostTypeName(c.type), c.name);
  }
  static_assert(sizeof(BOOST_TYPE) == 4);
}

}  // namespace
