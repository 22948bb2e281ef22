// The grid's packing rule as the Inventory tab lays the items out, and the shop's room test.

#include <string>

#include "HomeTabsFixture.h"
#include "inventory/GunEquipmentSlot.h"

namespace {

// Checks where the Inventory tab places unequipped items and whether the shop's room test agrees
// with that layout. A test fills record before StartInventory, then reads the result back through
// PlaceOf and UsedRows. Items pushed into Info() afterwards count for IsItemSlotAvailable at once,
// but get a place only when SwitchTab("Inventory") lays the grid out again. The last suite runs
// both over a table of item counts and compares their answers.
class InventoryGridTest : public HomeTabsFixture {
 protected:
  // Adds unequipped items: guns "g00".. named gun1.., one-cell items "h00".. named helmet1...
  void Own(int guns, int ones, ITEM_TYPE kind = ITEM_TYPE::HELMET, const char* name = "helmet1") {
    for (int i = 0; i < guns; ++i) record.inventoryItems.push_back(Gun(Id("g", i), "gun1"));
    for (int i = 0; i < ones; ++i) record.inventoryItems.push_back(One(Id("h", i), kind, name));
  }
  // Adding 100 keeps the number at three digits for any i below 900, so Id("h", 3) gives "h103".
  static std::string Id(const char* prefix, int i) { return prefix + std::to_string(100 + i); }
  // Rows holding at least one shown item view.
  int UsedRows() {
    // A row counts once, however many items it holds. Views sit in two kinds of parent, so both
    // are searched: one-cell items under the cell itself, two-cell guns under a holder beside the
    // cells.
    int used = 0;
    for (int r = 0; r < 10; ++r) {
      bool any = false;
      for (int c = 0; c < 5; ++c) {
        const engine::Image* cell = Cell(r, c);
        for (const engine::Transform* child : cell->transform->Children()) {
          // The lock picture is a child of the cell too and would make an empty locked row look
          // used.
          if (child->gameObject->name != "ImgLock" && child->gameObject->ActiveSelf()) any = true;
        }
      }
      // Two-cell holders such as "Cell0-1" are siblings of the cells, so they are reached through
      // the parent of the row's first cell and told apart by the dash.
      for (const engine::Transform* child : Cell(r, 0)->transform->Parent()->Children()) {
        if (child->gameObject->name.find('-') != std::string::npos && child->ChildCount() > 0 &&
            child->GetChild(0)->gameObject->ActiveSelf())
          any = true;
      }
      used += any ? 1 : 0;
    }
    return used;
  }
};

TEST_F(InventoryGridTest, ANewGameHasOnlyTheStartingGunInTheFirstGunSlot) {
  StartInventory();
  EXPECT_EQ(PlaceOf("ItemGunDefault"), "SlotGun1");
  EXPECT_EQ(UsedRows(), 0);
  EXPECT_TRUE(Home().IsItemSlotAvailable(2));
  EXPECT_EQ(Home().textGunIndex->text, "1");
}

TEST_F(InventoryGridTest, TenGunsFillTheFiveOpenRowsTwoToARowAndLeaveTheLastColumnForSmallItems) {
  Own(10, 4);
  StartInventory();
  for (int r = 0; r < 5; ++r) {
    int guns = 0;
    for (int i = 0; i < 10; ++i) {
      const std::string place = PlaceOf(Id("g", i));
      if (place == "Row" + std::to_string(r + 1) + "/Cell0-1" ||
          place == "Row" + std::to_string(r + 1) + "/Cell2-3")
        ++guns;
    }
    EXPECT_EQ(guns, 2) << "row " << r + 1;
  }
  // The greatest name first within a size; equal names keep their order: h100 is taken last.
  EXPECT_EQ(PlaceOf("h103"), "Row1/Cell4");
  // Ten guns take 20 cells and four helmets take the last column of rows 1 to 4. Only Row5/Cell4
  // is free, which is enough for one cell but not for a gun.
  EXPECT_FALSE(Home().IsItemSlotAvailable(2));
  EXPECT_TRUE(Home().IsItemSlotAvailable(1));
  // The tab is not laid out again here, so the answer below must come from the item list and not
  // from the views.
  Info().inventoryItems.push_back(One("h200", ITEM_TYPE::RING, "ring1"));
  EXPECT_FALSE(Home().IsItemSlotAvailable(1));
}

TEST_F(InventoryGridTest, GunsRunningOutLeaveOneCellItemsToFillTheRows) {
  Own(4, 3);
  StartInventory();
  // Four guns fill Cell0 to Cell3 of rows 1 and 2. Two helmets take the last cells there, and the
  // third starts row 3 at its first cell.
  EXPECT_EQ(PlaceOf("h102"), "Row1/Cell4");
  EXPECT_EQ(PlaceOf("h101"), "Row2/Cell4");
  EXPECT_EQ(PlaceOf("h100"), "Row3/Cell0");
  EXPECT_EQ(UsedRows(), 3);
}

TEST_F(InventoryGridTest, WithinASizeTheGreatestNameComesFirst) {
  // The smaller name is added first, so keeping the order of insertion would fail this test.
  record.inventoryItems.push_back(One("a", ITEM_TYPE::HELMET, "helmet1"));
  record.inventoryItems.push_back(One("b", ITEM_TYPE::HELMET, "helmet2"));
  StartInventory();
  EXPECT_EQ(PlaceOf("b"), "Row1/Cell0");
  EXPECT_EQ(PlaceOf("a"), "Row1/Cell1");
}

TEST_F(InventoryGridTest, TwentyFiveSmallItemsFillTheOpenRowsUntilARowIsBought) {
  Own(0, 25);
  record.totalCoins = 60000;
  StartInventory();
  EXPECT_FALSE(Home().IsItemSlotAvailable(1));
  EXPECT_FALSE(Home().IsItemSlotAvailable(2));
  ScrollGrid(700.f);
  Tap(Home().cells[7].imgRowLocked);  // row 8, bought before rows 6 and 7
  ASSERT_TRUE(Shown(Home().panelUnlockRow));
  EXPECT_EQ(Home().textUnlock->text, "UNLOCK THIS ROW FOR 50000");
  Tap(Home().btnUnlockRowYes);
  EXPECT_EQ(Info().totalCoins, 10000);
  EXPECT_TRUE(*Saved().inventoryRowsUnlocked.Find("Row8"));
  EXPECT_FALSE(Shown(Home().cells[7].imgRowLocked));
  EXPECT_FALSE(Cell(7, 0)->transform->GetChild(0)->gameObject->ActiveSelf());
  // The room test counts cells over all open rows, wherever they lie: 25 are taken of the 30 that
  // row 8 now makes available.
  EXPECT_TRUE(Home().IsItemSlotAvailable(1));
  // The next items go into row 6, over its locks, while row 8 stays empty.
  Info().inventoryItems.push_back(One("z", ITEM_TYPE::BOOT, "boot1"));
  Home().SwitchTab("Inventory");
  EXPECT_EQ(PlaceOf("z"), "Row6/Cell0");
  EXPECT_EQ(UsedRows(), 6);
  EXPECT_TRUE(Shown(Home().cells[5].imgRowLocked));
}

TEST_F(InventoryGridTest, BuyingARowWithTooFewCoinsChangesNothing) {
  record.totalCoins = 9999;
  StartInventory();
  ScrollGrid(300.f);
  Tap(Home().cells[5].imgRowLocked);
  EXPECT_FALSE(Home().btnUnlockRowYes->Interactable());
  EXPECT_FLOAT_EQ(Home().textUnlockRowYes->color.a, 150.f / 255.f);
  // Reading the sounds also clears them, so the check at the end sees only what BuyRow plays.
  ear.Heard();
  // Called directly because the button is disabled: BuyRow must refuse by itself when the coins
  // are short.
  Home().BuyRow();
  EXPECT_EQ(Info().totalCoins, 9999);
  EXPECT_FALSE(*Info().inventoryRowsUnlocked.Find("Row6"));
  EXPECT_TRUE(Shown(Home().panelUnlockRow));
  EXPECT_EQ(ear.Heard(), Heard{});
}

// The room test says yes exactly when the loader then finds every item a place in an open row.
struct RoomCase {
  int guns;
  int ones;
  int rowsBought;
  // Cells the added item needs: 2 adds a gun, 1 a one-cell item.
  int space;
  friend std::ostream& operator<<(std::ostream& os, const RoomCase& c) {
    return os << c.guns << " guns, " << c.ones << " small, " << c.rowsBought << " rows bought, +" << c.space;
  }
};

class RoomAgreesWithLoader : public InventoryGridTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomAgreesWithLoader, ForEveryKind) {
  const RoomCase c = GetParam();
  const ITEM_TYPE kinds[6] = {ITEM_TYPE::HELMET,   ITEM_TYPE::ARMOR, ITEM_TYPE::RING,
                              ITEM_TYPE::NECKLACE, ITEM_TYPE::BOOT,  ITEM_TYPE::BACKPACK};
  Own(c.guns, c.ones, kinds[(c.guns + c.ones) % 6], "ring2");
  // Rows are bought from the bottom, 10 and then 9, so they do not adjoin the five open ones.
  for (int r = 0; r < c.rowsBought; ++r)
    *record.inventoryRowsUnlocked.Find("Row" + std::to_string(10 - r)) = true;
  StartInventory();
  const bool room = Home().IsItemSlotAvailable(c.space);
  // "gun5" sorts ahead of the "gun1" guns already owned, while "boot4" sorts behind the "ring2"
  // items.
  Info().inventoryItems.push_back(c.space == 2 ? Gun("new", "gun5") : One("new", kinds[c.ones % 6], "boot4"));
  Home().SwitchTab("Inventory");
  const bool placed = PlaceOf("new").starts_with("Row");
  // A place alone proves nothing, since items also spill over locked rows. With 10 guns, no small
  // items and no row bought, the new gun goes in front and pushes another into row 6: it is
  // placed, but 6 rows exceed 5, so room must be false.
  EXPECT_EQ(room, placed && UsedRows() <= 5 + c.rowsBought);
}

std::vector<RoomCase> RoomCases() {
  std::vector<RoomCase> cases;
  for (int rows : {0, 2}) {
    for (int guns : {0, 1, 3, 9, 10, 11, 14}) {
      for (int ones : {0, 4, 5, 6, 20, 24, 25, 30}) {
        for (int space : {1, 2}) {
          // The grid has 50 cells, and two are kept for the added item. 14 guns with 20 small
          // items make 48 and stay; with 24 they make 52 and are skipped.
          if (guns * 2 + ones > 48) continue;
          cases.push_back({guns, ones, rows, space});
        }
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Counts, RoomAgreesWithLoader, ::testing::ValuesIn(RoomCases()));

}  // namespace
