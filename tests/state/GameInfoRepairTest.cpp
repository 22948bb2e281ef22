// A record that reads cleanly but would crash the game is mended entry by entry; what is right is kept.

#include <gtest/gtest.h>

#include <functional>

#include "SampleRecords.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoRepair.h"

// Each case damages one default record and shapes a second into the expected result by hand. The
// two must then be equal as a whole, so a repair that also touches a field the case does not
// mention fails too.
TEST(GameInfoRepairTest, MendsWhatIsWrongAndKeepsTheRest) {
  const Item helmet("Item1", ITEM_TYPE::HELMET, "helmet2", 3, 1, true);
  const Item gun("Item2", ITEM_TYPE::GUN, "gun4", 1, 2, true);
  const struct {
    const char* name;
    std::function<void(GameInfo&)> damage;
    std::function<void(GameInfo&)> mend;  // what the repair must turn the damaged record into
    int repairs;
  } cases[] = {
      {"a skill level without one key", [](GameInfo& g) { g.skillLevel.Remove("Gold"); },
       [](GameInfo& g) {
         // Removing and adding again builds the map by the same steps as a repair that adds a
         // missing key, so the expected record has the key in the place those steps give it.
         g.skillLevel.Remove("Gold");
         g.skillLevel.Add("Gold", 0);
       },
       1},
      {"maps without several keys",
       [](GameInfo& g) {
         // Five keys are missing in all: SUV here, and Row6, Row7, Row8 and Row10 below. Each
         // counts as a repair of its own.
         g.abilityUnlocked.Remove("SUV");
         g.inventoryRowsUnlocked = {{"Row9", true}};
       },
       [](GameInfo& g) {
         g.abilityUnlocked.Remove("SUV");
         g.abilityUnlocked.Add("SUV", false);
         // Row9 keeps its true and its place; the added rows follow it with false.
         g.inventoryRowsUnlocked = {
             {"Row9", true}, {"Row6", false}, {"Row7", false}, {"Row8", false}, {"Row10", false}};
       },
       5},
      {"short levelStars", [](GameInfo& g) { g.levelStars.resize(150); },
       [](GameInfo& g) { std::fill(g.levelStars.begin() + 150, g.levelStars.end(), 0); }, 1},
      {"no levelStars", [](GameInfo& g) { g.levelStars.clear(); },
       [](GameInfo& g) { g.levelStars = GameInfoConstant::GetDefaultLevelStars(); }, 1},
      {"long levelStars are kept", [](GameInfo& g) { g.levelStars.resize(250, 2); },
       [](GameInfo& g) { g.levelStars.resize(250, 2); }, 0},
      {"mapLevel 0", [](GameInfo& g) { g.mapLevel = 0; }, [](GameInfo& g) { g.mapLevel = 1; }, 1},
      {"mapLevel -5", [](GameInfo& g) { g.mapLevel = -5; }, [](GameInfo& g) { g.mapLevel = 1; }, 1},
      {"mapLevel 201", [](GameInfo& g) { g.mapLevel = 201; }, [](GameInfo& g) { g.mapLevel = 200; }, 1},
      {"mapLevel 200 is right", [](GameInfo& g) { g.mapLevel = 200; }, [](GameInfo& g) { g.mapLevel = 200; },
       0},
      {"a slot naming no owned item", [](GameInfo& g) { g.equippedGuns[1] = "Item404"; },
       [](GameInfo& g) { g.equippedGuns[1] = ""; }, 1},
      {"a slot naming a helmet",
       [&](GameInfo& g) {
         // The helmet is owned, so only its kind makes it wrong for a gun slot. The slot is
         // emptied and the helmet stays in the inventory.
         g.inventoryItems.push_back(helmet);
         g.equippedGuns[1] = helmet.id;
       },
       [&](GameInfo& g) { g.inventoryItems.push_back(helmet); }, 1},
      {"a slot naming an owned gun is right",
       [&](GameInfo& g) {
         g.inventoryItems.push_back(gun);
         g.equippedGuns[1] = gun.id;
       },
       [&](GameInfo& g) {
         g.inventoryItems.push_back(gun);
         g.equippedGuns[1] = gun.id;
       },
       0},
      {"no gun at all",
       [&](GameInfo& g) {
         g.inventoryItems = {helmet};
         g.equippedGuns = {"", ""};
       },
       [&](GameInfo& g) {
         // The default gun goes behind what is already owned. The slots need no line here, because
         // the default record already names that gun in its first slot.
         g.inventoryItems = {helmet, GameInfoConstant::GetDefaultGun()};
       },
       1},
      {"no items, slots naming guns",
       [](GameInfo& g) {
         // Three repairs: each of the two slots loses its id, then the default gun is added and
         // equipped.
         g.inventoryItems.clear();
         g.equippedGuns = {"Item7", "Item8"};
       },
       [](GameInfo& g) { g.inventoryItems = {GameInfoConstant::GetDefaultGun()}; }, 3},
      {"level 0", [](GameInfo& g) { g.level = 0; }, [](GameInfo& g) { g.level = 1; }, 1},
      {"a level far past the cap", [](GameInfo& g) { g.level = 2147483647; },
       [](GameInfo& g) { g.level = 200; }, 1},
      {"level 200 is right", [](GameInfo& g) { g.level = 200; }, [](GameInfo& g) { g.level = 200; }, 0},
      {"an item the catalogue does not know is kept aside untouched",
       [&](GameInfo& g) {
         // The unknown ring stands before a known helmet, so the repair must go on correctly after
         // taking an entry out of the list it walks.
         g.inventoryItems.push_back(Item("Item5", ITEM_TYPE::RING, "ring9", 0, 1, true));
         g.inventoryItems.push_back(helmet);
       },
       [&](GameInfo& g) {
         g.inventoryItems.push_back(helmet);
         g.keptItems.push_back(Item("Item5", ITEM_TYPE::RING, "ring9", 0, 1, true));
       },
       1},
      {"an item named for another kind",
       [](GameInfo& g) { g.inventoryItems.push_back(Item("Item6", ITEM_TYPE::BOOT, "gun2", 0, 1, false)); },
       [](GameInfo& g) { g.keptItems.push_back(Item("Item6", ITEM_TYPE::BOOT, "gun2", 0, 1, false)); }, 1},
      {"kinds without a catalogue are kept aside",
       [](GameInfo& g) { g.inventoryItems.push_back(Item("Item7", ITEM_TYPE::PET, "pet1", 0, 1, false)); },
       [](GameInfo& g) { g.keptItems.push_back(Item("Item7", ITEM_TYPE::PET, "pet1", 0, 1, false)); }, 1},
      {"an unknown gun in a slot is kept aside with its slot",
       [](GameInfo& g) {
         // Two repairs: the gun moves to keptItems, and the id in its slot moves to the same index
         // of keptGunSlots. The live slot ends empty, as in the default record.
         g.inventoryItems.push_back(Item("Item8", ITEM_TYPE::GUN, "gun6", 0, 2, true));
         g.equippedGuns[1] = "Item8";
       },
       [](GameInfo& g) {
         g.keptItems.push_back(Item("Item8", ITEM_TYPE::GUN, "gun6", 0, 2, true));
         g.keptGunSlots[1] = "Item8";
       },
       2},
      {"only an unknown gun, in slot 1",
       [](GameInfo& g) {
         g.inventoryItems = {Item("Item8", ITEM_TYPE::GUN, "gun6", 0, 2, true)};
         g.equippedGuns = {"Item8", ""};
       },
       [](GameInfo& g) {
         g.inventoryItems = {GameInfoConstant::GetDefaultGun()};
         // The first slot stays reserved for the gun kept aside, so the default gun takes the
         // second. Item, slot and added gun make three repairs.
         g.equippedGuns = {"", "ItemGunDefault"};
         g.keptItems = {Item("Item8", ITEM_TYPE::GUN, "gun6", 0, 2, true)};
         g.keptGunSlots = {"Item8", ""};
       },
       3},
      {"skill levels at the ends of 32 bits",
       [](GameInfo& g) {
         g.skillLevel["Health"] = 2147483647;
         // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit
         // an int. Speed has no line in the mend step, since its repaired value equals the
         // default.
         g.skillLevel["Speed"] = -2147483647 - 1;
       },
       [](GameInfo& g) { g.skillLevel["Health"] = 30; }, 2},
      {"ability levels at the ends of 32 bits",
       [](GameInfo& g) {
         g.abilityLevel["SUV"] = 2147483647;
         g.abilityLevel["Mine"] = -1;
       },
       [](GameInfo& g) { g.abilityLevel["SUV"] = 30; }, 2},
      {"level 30 skills and abilities are right",
       [](GameInfo& g) {
         // 30 is the last allowed level, so the limit itself must pass without a repair or a
         // warning.
         g.skillLevel["Dodge"] = 30;
         g.abilityLevel["Grenade"] = 30;
       },
       [](GameInfo& g) {
         g.skillLevel["Dodge"] = 30;
         g.abilityLevel["Grenade"] = 30;
       },
       0},
      {"gym and mine at the ends of 32 bits",
       [](GameInfo& g) {
         // damageLevel falls back to the default record's value and so is not named below, while
         // mineLevel stops at its upper limit.
         g.damageLevel = -2147483647 - 1;
         g.mineLevel = 2147483647;
       },
       [](GameInfo& g) { g.mineLevel = GameInfoConstant::MAX_HOUSE_LEVEL; }, 2},
      {"mine level 0", [](GameInfo& g) { g.mineLevel = 0; }, [](GameInfo& g) { g.mineLevel = 1; }, 1},
      {"an item level far past its upgrades",
       [&](GameInfo& g) {
         g.inventoryItems.push_back(helmet);
         // For this helmet the cap is 10, not the 30 that bounds skills and abilities.
         g.inventoryItems.back().level = 2147483647;
       },
       [&](GameInfo& g) {
         g.inventoryItems.push_back(helmet);
         g.inventoryItems.back().level = 10;
       },
       1},
      {"a sound record", [](GameInfo&) {}, [](GameInfo&) {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameInfo damaged = sample::DefaultRecord();
    // Set on both sides to a value no case is about, so a repair that threw the record away and
    // started from defaults would show up as a difference.
    damaged.totalCoins = 77;
    c.damage(damaged);
    GameInfo expected = sample::DefaultRecord();
    expected.totalCoins = 77;
    c.mend(expected);

    engine::Log log;
    engine::LogCapture capture(log);
    // Repair changes damaged in place and returns the number of repairs, so this call has to come
    // before the comparison below.
    EXPECT_EQ(GameInfoRepair::Repair(damaged, log), c.repairs);
    EXPECT_EQ(damaged, expected);
    // One warning goes with each repair. The total line count below then proves that nothing was
    // logged at another level, and that a sound record logs nothing.
    EXPECT_EQ(capture.Count(engine::LogLevel::WARNING), c.repairs);
    EXPECT_EQ(static_cast<int>(capture.lines.size()), c.repairs);
  }
}

// Damages several fields at once to pin down the exact text and order of the warnings.
TEST(GameInfoRepairTest, WarningsSayWhatWasMended) {
  GameInfo g = sample::DefaultRecord();
  g.skillUnlocked.Remove("Dodge");
  g.levelStars.resize(3);
  g.mapLevel = 0;
  g.level = -4;
  g.skillLevel["Gold"] = 99;
  // This replaces the whole inventory, the default gun included. One unknown necklace therefore
  // causes the last three warnings: it is kept aside, slot 1 names a gun no longer owned, and no
  // gun is left.
  g.inventoryItems = {Item("Item3", ITEM_TYPE::NECKLACE, "necklace0", 2, 1, true)};
  engine::Log log;
  engine::LogCapture capture(log);
  GameInfoRepair::Repair(g, log);
  std::vector<std::string> lines;
  for (const engine::LogLine& line : capture.lines) lines.push_back(line.text);
  // The vectors are compared whole, so order counts. Items are sorted out before the slots are
  // checked, and the default gun comes last, once it is known that none is left.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "Repaired game info: skillUnlocked had no \"Dodge\" key; added with false",
          "Repaired game info: levelStars had 3 entries; padded with zeros to 200",
          "Repaired game info: mapLevel 0 was outside 1..200; set to 1",
          "Repaired game info: level -4 was outside 1..200; set to 1",
          "Repaired game info: skillLevel \"Gold\" 99 was outside 0..30; set to 30",
          std::string("Repaired game info: item \"Item3\" of kind NECKLACE named \"necklace0\", which the ") +
              "catalogue does not have; kept aside, unused",
          "Repaired game info: gun slot 1 named \"ItemGunDefault\", which no owned gun has; emptied",
          "Repaired game info: no gun in the inventory; added the default gun in slot 1",
      }));
  // Slot 1 in the messages is index 0 here. It was emptied and then filled again, so it ends with
  // the id it began with.
  EXPECT_EQ(g.equippedGuns[0], "ItemGunDefault");
}
