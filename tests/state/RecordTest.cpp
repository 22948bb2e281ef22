// The record's types and the defaults of a first start.

#include <gtest/gtest.h>

#include "SampleRecords.h"
#include "nrbf/NrbfReader.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoEncoder.h"
#include "state/GameInfoJson.h"
#include "state/GameInfoMembers.h"

// The last case shows what the size-only constructor leaves: empty texts keep their commas, and
// kind 0 prints as GUN.
TEST(ItemTest, TextFormJoinsTheSixMembersWithTheKindByName) {
  EXPECT_EQ(Item("ItemGunDefault", ITEM_TYPE::GUN, "gun1", 0, 2, true).ToString(),
            "ItemGunDefault, GUN, gun1, 0, 2, True");
  EXPECT_EQ(Item("Item1767225600000", ITEM_TYPE::BACKPACK, "backpack4", 12, 1, false).ToString(),
            "Item1767225600000, BACKPACK, backpack4, 12, 1, False");
  EXPECT_EQ(Item(1).ToString(), ", GUN, , 0, 1, False");
}

// Zero is a real kind, GUN; an item without a kind has to be given NONE, which is 9.
TEST(ItemTest, SizeOnlyConstructorLeavesTheRestAtZero) {
  const Item item(2);
  EXPECT_EQ(item, Item("", ITEM_TYPE::GUN, "", 0, 2, false));
}

// Each row is checked both ways. A value without a name prints as its number, and that number is
// read back to the same value, so unknown kinds survive a trip through text.
TEST(ItemTypeTest, NamesRoundTripAndOtherValuesPrintAsNumbers) {
  const struct {
    ITEM_TYPE type;
    const char* name;
  } cases[] = {{ITEM_TYPE::GUN, "GUN"},
               {ITEM_TYPE::HELMET, "HELMET"},
               {ITEM_TYPE::ARMOR, "ARMOR"},
               {ITEM_TYPE::RING, "RING"},
               {ITEM_TYPE::NECKLACE, "NECKLACE"},
               {ITEM_TYPE::BOOT, "BOOT"},
               {ITEM_TYPE::BACKPACK, "BACKPACK"},
               {ITEM_TYPE::PET, "PET"},
               {ITEM_TYPE::BRAIN, "BRAIN"},
               {ITEM_TYPE::NONE, "NONE"},
               {static_cast<ITEM_TYPE>(12), "12"},
               {static_cast<ITEM_TYPE>(-1), "-1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ItemTypeName(c.type), c.name);
    EXPECT_EQ(ItemTypeFromName(c.name), c.type) << c.name;
  }
  EXPECT_EQ(static_cast<std::int32_t>(ITEM_TYPE::NONE), 9);
  // Names are matched with their case, and an empty text is no kind at all.
  EXPECT_EQ(ItemTypeFromName("gun"), std::nullopt);
  EXPECT_EQ(ItemTypeFromName(""), std::nullopt);
}

// The low 62 bits hold the ticks and the top two the kind: 0 for unspecified, 01 for UTC, 10 for
// local. 5 ticks in UTC therefore become 0x4000000000000005.
TEST(DateTimeTest, BinaryFormKeepsTicksLowAndKindHigh) {
  const struct {
    DateTime date;
    std::uint64_t bits;
  } cases[] = {
      {{0, DateTimeKind::UNSPECIFIED}, 0},
      {{5, DateTimeKind::UTC}, 0x4000000000000005ULL},
      {{639028656000000000LL, DateTimeKind::LOCAL},
       0x88DE492D4A2CE000ULL},  // as .NET writes 2026-01-01 12:00
      {{DateTime::MAX_TICKS, DateTimeKind::UTC},
       0x4000000000000000ULL | static_cast<std::uint64_t>(DateTime::MAX_TICKS)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.date.ToBinary(), c.bits);
    EXPECT_EQ(DateTime::FromBinary(c.bits), c.date);
  }
  // Local in the repeated hour of a daylight-saving change.
  EXPECT_EQ(DateTime::FromBinary(0xC000000000000007ULL), (DateTime{7, DateTimeKind::LOCAL}));
  EXPECT_EQ(DateTime::Local({2026, 1, 1, 12}).ticks, 639028656000000000LL);
}

TEST(OrderedMapTest, KeepsInsertionOrderAndRefusesDuplicateKeys) {
  OrderedMap<int> map{{"b", 1}, {"a", 2}};
  // The refused Add leaves the old value, so "b" is still 1 in the list below.
  EXPECT_FALSE(map.Add("b", 5));
  map["c"] = 3;
  // Assigning to a key already there changes the value and keeps its place, while the new key "c"
  // went to the end.
  map["a"] = 4;
  std::vector<std::pair<std::string, int>> entries(map.begin(), map.end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 4}, {"c", 3}}));
  EXPECT_TRUE(map.Remove("b"));
  EXPECT_FALSE(map.Contains("b"));
  EXPECT_NE(map, (OrderedMap<int>{{"c", 3}, {"a", 4}}));  // same entries, other order
}

// Pins each default a new player starts with. The map comparisons depend on order as well as
// content, so moving a key in the defaults fails here too.
TEST(GameInfoConstantTest, FreshInstallDefaults) {
  const engine::FixedClock clock({2026, 3, 14, 9, 26, 53});
  const GameInfo g = GameInfoConstant::GetDefaultGameInfos(clock);
  EXPECT_FALSE(g.isHomeTutorialShowed);
  EXPECT_FALSE(g.isTutorialShowed);
  EXPECT_EQ(g.mapLevel, 1);
  EXPECT_EQ(g.levelStars, std::vector<std::int32_t>(200, 0));
  EXPECT_EQ(g.musicVolume, 0.5f);
  EXPECT_EQ(g.sfxVolume, 0.5f);
  EXPECT_EQ(g.aimValue, 0.5f);
  // The date comes from the clock passed in, which lets the test expect an exact value.
  EXPECT_EQ(g.firstLoginDate, DateTime::Local(clock.Now()));
  EXPECT_EQ(g.lastReceivedMinerCoinsDate, std::nullopt);
  EXPECT_EQ(g.lastReceivedDailyRewardDate, std::nullopt);
  EXPECT_TRUE(g.receivedRewardLevels.empty());
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.totalCoins, 0);
  EXPECT_EQ(g.totalBrains, 0);
  EXPECT_EQ(g.exp, 0.f);
  EXPECT_EQ(g.skillUnlocked, (OrderedMap<bool>{{"Health", false},
                                               {"Magic", false},
                                               {"Health Regeneration", false},
                                               {"Magic Regeneration", false},
                                               {"Defense", false},
                                               {"Gold", false},
                                               {"Exp", false},
                                               {"Headshot", false},
                                               {"Dodge", false},
                                               {"Speed", false}}));
  // The size is asserted first, since the loop after it would pass on an empty map.
  ASSERT_EQ(g.skillLevel.size(), 10u);
  for (const auto& [key, value] : g.skillLevel) EXPECT_EQ(value, 0) << key;
  EXPECT_EQ(g.skillPoints, 0);
  EXPECT_EQ(g.abilityUnlocked, (OrderedMap<bool>{{"Mine", false}, {"Grenade", false}, {"SUV", false}}));
  EXPECT_EQ(g.abilityLevel, (OrderedMap<std::int32_t>{{"Mine", 0}, {"Grenade", 0}, {"SUV", 0}}));
  EXPECT_EQ(g.damageLevel, 0);
  EXPECT_EQ(g.mineLevel, 1);
  // Slot 0 holds the id of the single inventory item checked below; the empty text marks slot 1 as
  // free.
  EXPECT_EQ(g.equippedGuns, (std::array<std::string, 2>{"ItemGunDefault", ""}));
  EXPECT_EQ(g.inventoryRowsUnlocked,
            (OrderedMap<bool>{
                {"Row6", false}, {"Row7", false}, {"Row8", false}, {"Row9", false}, {"Row10", false}}));
  EXPECT_EQ(g.inventoryItems,
            (std::vector<Item>{Item("ItemGunDefault", ITEM_TYPE::GUN, "gun1", 0, 2, true)}));
}

// The first record is changed and the clock moved before the second call, so stars shared between
// records or a date kept from the first call would show.
TEST(GameInfoConstantTest, EachCallBuildsANewRecordAtTheClocksTime) {
  engine::FixedClock clock({2026, 1, 1, 12});
  GameInfo first = GameInfoConstant::GetDefaultGameInfos(clock);
  first.levelStars[0] = 3;
  clock.Set({2026, 1, 2, 8});
  const GameInfo second = GameInfoConstant::GetDefaultGameInfos(clock);
  EXPECT_EQ(second.levelStars[0], 0);
  EXPECT_EQ(second.firstLoginDate, DateTime::Local({2026, 1, 2, 8}));
  EXPECT_EQ(GameInfoConstant::GetDefaultLevelStars(),
            std::vector<std::int32_t>(GameInfoConstant::MAX_MAP_LEVEL, 0));
  EXPECT_EQ(GameInfoConstant::fileName, "gameinfo.vornakel");
}

// Holds three orders together: the members in an encoded file, the keys of the JSON and
// GAME_INFO_MEMBERS. A member added, dropped or moved in one place alone fails here.
TEST(GameInfoTest, TheMemberTableListsTheFilesMembersInOrder) {
  const std::vector<std::uint8_t> bytes = GameInfoEncoder::Encode(sample::LargeRecord());
  const NrbfGraph graph = NrbfReader(bytes).Read();
  const std::vector<NrbfMemberInfo>& members = graph.ClassOf(*graph.Root()).members;
  // Asserted, not just expected, because the loop indexes the table by the file's member count.
  ASSERT_EQ(members.size(), GAME_INFO_MEMBERS.size());
  for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i].name, GAME_INFO_MEMBERS[i].name) << i;
  const nlohmann::ordered_json json = GameInfoJson::ToJson(sample::LargeRecord());
  std::size_t i = 0;
  for (const auto& [key, value] : json.items()) EXPECT_EQ(key, GAME_INFO_MEMBERS[i++].name);
  // The final count catches JSON that stops before the end of the table.
  EXPECT_EQ(i, GAME_INFO_MEMBERS.size());
}
