// Item views dragged by a finger (or the mouse) between the grid's cells and the equipment slots.

#include "HomeTabsFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "inventory/ArmorEquipmentSlot.h"
#include "inventory/GunEquipmentSlot.h"
#include "inventory/GunEquipmentSlot2.h"
#include "inventory/HelmetEquipmentSlot.h"
#include "inventory/InventoryItemController.h"
#include "tables/InventoryConstant.h"

namespace {

using engine::Vector2;

// Drags item views about the inventory and checks where they land, which colours cells and slots
// show meanwhile, and what the owned items record afterwards. Items go into `record` before
// StartInventory(), which puts equipped ones in their slots and fills the grid with the rest from
// Row1 on. Drag() makes the whole gesture at once, while Hold() and LetGo() split it so that a
// test can look at the state under the finger. Cell(row, column) counts from 0, but the names
// count rows from 1, so Cell(0, 3) is "Row1/Cell3".
class InventoryDragTest : public HomeTabsFixture {
 protected:
  // Each slot kind is a class with its own Instance, so the type alone picks the slot. The word
  // `template` is needed because the expression depends on Kind.
  template <class Kind>
  engine::Image* SlotImage() {
    return Kind::Instance->gameObject->template GetComponent<engine::Image>();
  }
  // Holds the finger on view's middle and moves it to `to` without letting go.
  void Hold(const engine::Component* view, Vector2 to) {
    // Taken before the press, as the view moves with the finger once the drag begins.
    const Vector2 from = Centre(view);
    Press(from);
    MoveTo(from, to);
    held_ = to;
  }
  // Releases where Hold() ended. A test that moves the finger on with MoveTo() has to update held_
  // itself.
  void LetGo() { Release(held_); }
  static bool Is(engine::Color a, engine::Color b) { return a == b; }
  Vector2 held_{};
};

TEST_F(InventoryDragTest, ATapOpensTheItemPanelAndADragDoesNot) {
  record.inventoryItems.push_back(One("h", ITEM_TYPE::HELMET, "helmet1"));
  StartInventory();
  Tap(View("h"));
  EXPECT_TRUE(Shown(Home().panelUpgradeSell));
  EXPECT_EQ(Home().textItemDescription->text, "DEFENSE +3");
  // Closes the panel opened by the tap, so that the check after the drag speaks for the drag
  // alone.
  Home().HideDetails();
  Drag(View("h"), Centre(Cell(0, 3)));
  EXPECT_FALSE(Shown(Home().panelUpgradeSell));
  EXPECT_EQ(PlaceOf("h"), "Row1/Cell3");
}

TEST_F(InventoryDragTest, AHelmetOnTheHelmetSlotSwapsOutTheOneThere) {
  record.inventoryItems.push_back(One("old", ITEM_TYPE::HELMET, "helmet1", 0, true));
  record.inventoryItems.push_back(One("new", ITEM_TYPE::HELMET, "helmet3"));
  StartInventory();
  EXPECT_EQ(PlaceOf("old"), "SlotHelmet");
  EXPECT_EQ(PlaceOf("new"), "Row1/Cell0");
  DragOnto(View("new"), SlotImage<HelmetEquipmentSlot>());
  EXPECT_EQ(PlaceOf("new"), "SlotHelmet");
  // The view is the slot's second child, so one child of the slot is drawn beneath it.
  EXPECT_EQ(View("new")->transform->SiblingIndex(), 1);
  EXPECT_EQ(PlaceOf("old"), "Row1/Cell0");
  EXPECT_TRUE(Owned("new")->isEquipped);
  EXPECT_FALSE(Owned("old")->isEquipped);
  // One sound for the whole swap, although two items change places.
  EXPECT_EQ(ear.Heard(), (Heard{"drop item"}));
  // Saved when the panel closes.
  EXPECT_TRUE(Saved().inventoryItems[1].isEquipped);
  Home().ClosePanel();
  // The list already begins with the default gun, so "old" has index 1 and "new" index 2.
  EXPECT_TRUE(Saved().inventoryItems[2].isEquipped);
  EXPECT_FALSE(Saved().inventoryItems[1].isEquipped);
}

TEST_F(InventoryDragTest, AHelmetOnTheArmourSlotShowsRedAndGoesBack) {
  record.inventoryItems.push_back(One("h", ITEM_TYPE::HELMET, "helmet1"));
  StartInventory();
  // Held, not dropped, because the colours and the faded view exist only during the drag. The slot
  // under the finger turns red while the one that fits the item is marked.
  Hold(View("h"), Centre(SlotImage<ArmorEquipmentSlot>()));
  EXPECT_TRUE(Is(SlotImage<ArmorEquipmentSlot>()->color, InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE));
  EXPECT_TRUE(Is(SlotImage<HelmetEquipmentSlot>()->color, InventoryConstant::COLOR_MATCHED_ITEM_TYPE));
  EXPECT_NEAR(View("h")->gameObject->GetComponent<engine::CanvasGroup>()->alpha, 0.6f, 1e-6f);
  // Drawn above every panel: the canvas's last child.
  const engine::Transform* layer = View("h")->transform->Parent();
  EXPECT_EQ(View("h")->transform->SiblingIndex(), layer->ChildCount() - 1);
  LetGo();
  EXPECT_EQ(PlaceOf("h"), "Row1/Cell0");
  EXPECT_FALSE(Owned("h")->isEquipped);
  // A refused drop makes no sound, unlike an accepted one.
  EXPECT_EQ(ear.Heard(), Heard{});
  EXPECT_TRUE(Is(SlotImage<ArmorEquipmentSlot>()->color, InventoryConstant::COLOR_ITEM_SLOT_NORMAL));
  EXPECT_NEAR(View("h")->gameObject->GetComponent<engine::CanvasGroup>()->alpha, 1.f, 1e-6f);
}

TEST_F(InventoryDragTest, AGunLeavingTheFrontSlotForTwoFreeCellsEmptiesThatSlot) {
  record.inventoryItems.push_back(Gun("second", "gun2", 0, true));
  // The flag on the item and this list must agree: isEquipped says that the gun is worn, and its
  // position here says where, index 0 for SlotGun1 and index 1 for SlotGun2.
  record.equippedGuns = {"ItemGunDefault", "second"};
  StartInventory();
  EXPECT_EQ(PlaceOf("second"), "SlotGun2");
  Tap(ButtonNamed("btnSwitchGun"));
  // The index counts from 0 and the label from 1.
  EXPECT_EQ(Home().currentGunIndex, 1);
  EXPECT_EQ(Home().textGunIndex->text, "2");
  // Slot 2 is in front now: the finger takes its gun.
  Drag(View("second"), (Centre(Cell(0, 0)) + Centre(Cell(0, 1))) * 0.5f);
  // A gun takes two cells, so it was dropped midway between their centres and sits on the joint
  // named after both.
  EXPECT_EQ(PlaceOf("second"), "Row1/Cell0-1");
  // The entry is emptied, not removed, so the other gun keeps its index.
  EXPECT_EQ(Info().equippedGuns[1], "");
  EXPECT_EQ(Info().equippedGuns[0], "ItemGunDefault");
  EXPECT_FALSE(Owned("second")->isEquipped);
}

TEST_F(InventoryDragTest, TheOnlyGunStaysOnTheBody) {
  StartInventory();
  Hold(View("ItemGunDefault"), (Centre(Cell(0, 0)) + Centre(Cell(0, 1))) * 0.5f);
  // Both cells are free; they refuse because this is the last gun worn, which may not come off.
  EXPECT_TRUE(Is(Cell(0, 0)->color, InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE));
  LetGo();
  EXPECT_EQ(PlaceOf("ItemGunDefault"), "SlotGun1");
  EXPECT_EQ(Info().equippedGuns[0], "ItemGunDefault");
  EXPECT_TRUE(Owned("ItemGunDefault")->isEquipped);
}

TEST_F(InventoryDragTest, AGunWhoseNearerNeighbourIsTakenShowsBothRedAndGoesBack) {
  record.inventoryItems.push_back(Gun("g", "gun3"));
  record.inventoryItems.push_back(Gun("g2", "gun1"));
  record.inventoryItems.push_back(One("r", ITEM_TYPE::RING, "ring1"));
  StartInventory();
  // g on columns 0-1, g2 on 2-3, the ring in column 4 of row 1; row 2 empty.
  ASSERT_EQ(PlaceOf("r"), "Row1/Cell4");
  // The ring moves to the end of row 2, so row 2's cell 3 is free and its nearer neighbour is not.
  Drag(View("r"), Centre(Cell(1, 4)));
  ASSERT_EQ(PlaceOf("r"), "Row2/Cell4");
  // Row 2: cell 3 free, cell 4 holds the ring; the gun held a little right of cell 3's middle.
  Hold(View("g"), Centre(Cell(1, 3)) + Vector2{20.f, 0.f});
  EXPECT_TRUE(Is(Cell(1, 3)->color, InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE));
  EXPECT_TRUE(Is(Cell(1, 4)->color, InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE));
  LetGo();
  EXPECT_EQ(PlaceOf("g"), "Row1/Cell0-1");
  // The red must also leave the neighbour cell, not only the one under the finger.
  EXPECT_TRUE(Is(Cell(1, 4)->color, InventoryConstant::COLOR_ITEM_SLOT_NORMAL));
}

TEST_F(InventoryDragTest, AGunOnTwoFreeCellsShowsGreenAndLandsOnTheirJoint) {
  record.inventoryItems.push_back(Gun("g", "gun3"));
  StartInventory();
  // To the right of cell 2's middle the partner is cell 3, which gives the pair 2-3.
  Hold(View("g"), Centre(Cell(1, 2)) + Vector2{30.f, 0.f});
  EXPECT_TRUE(Is(Cell(1, 2)->color, InventoryConstant::COLOR_ITEM_SLOT_DROPPABLE));
  EXPECT_TRUE(Is(Cell(1, 3)->color, InventoryConstant::COLOR_ITEM_SLOT_DROPPABLE));
  LetGo();
  EXPECT_EQ(PlaceOf("g"), "Row2/Cell2-3");
  EXPECT_EQ(ear.Heard(), (Heard{"drop item"}));
}

TEST_F(InventoryDragTest, LockedRowsAndTakenCellsRefuseAnItem) {
  // Ten rings fill two rows of five, so the two boots added next start Row3.
  for (int i = 0; i < 10; ++i)
    record.inventoryItems.push_back(One("ring" + std::to_string(i), ITEM_TYPE::RING, "ring1"));
  record.inventoryItems.push_back(One("a", ITEM_TYPE::BOOT, "boot2"));
  record.inventoryItems.push_back(One("b", ITEM_TYPE::BOOT, "boot1"));
  *record.inventoryRowsUnlocked.Find("Row7") = true;
  StartInventory();
  ASSERT_EQ(PlaceOf("a"), "Row3/Cell0");
  ASSERT_EQ(PlaceOf("b"), "Row3/Cell1");
  // Cell centres are screen positions, so the drags below are worked out only after the grid has
  // scrolled and settled.
  ScrollGrid(250.f);  // rows 3 to 7 in view
  // Cell(5, 2) lies in Row6, which stays locked although Row7 below it was opened.
  Drag(View("a"), Centre(Cell(5, 2)));
  EXPECT_EQ(PlaceOf("a"), "Row3/Cell0");
  EXPECT_EQ(ear.Heard(), Heard{});
  Drag(View("a"), Centre(Cell(6, 1)));
  ASSERT_EQ(PlaceOf("a"), "Row7/Cell1");
  // "a" now holds this cell. A taken cell refuses the item, where an equipment slot would swap the
  // two.
  Drag(View("b"), Centre(Cell(6, 1)));
  EXPECT_EQ(PlaceOf("b"), "Row3/Cell1");
}

TEST_F(InventoryDragTest, AnItemLetGoOnItsOwnCellStaysAndSoundsDropped) {
  record.inventoryItems.push_back(One("n", ITEM_TYPE::NECKLACE, "necklace1"));
  StartInventory();
  // Moves far enough to count as a drag but ends on the same cell, which is accepted as a drop.
  Drag(View("n"), Centre(Cell(0, 0)) + Vector2{15.f, 12.f});
  EXPECT_EQ(PlaceOf("n"), "Row1/Cell0");
  EXPECT_EQ(ear.Heard(), (Heard{"drop item"}));
}

TEST_F(InventoryDragTest, AnItemLetGoOverNothingGoesBackUnchanged) {
  record.inventoryItems.push_back(One("n", ITEM_TYPE::NECKLACE, "necklace1", 0, true));
  StartInventory();
  ASSERT_EQ(PlaceOf("n"), "SlotNecklace");
  Drag(View("n"), {960.f, 100.f});  // above the panel, far from cells and slots
  EXPECT_EQ(PlaceOf("n"), "SlotNecklace");
  EXPECT_TRUE(Owned("n")->isEquipped);
  // The silence tells a return from a drop: an item let go on its own cell does play the sound.
  EXPECT_EQ(ear.Heard(), Heard{});
}

TEST_F(InventoryDragTest, AnItemFromASlotBackToTheGridIsUnequippedWithTheMouse) {
  record.inventoryItems.push_back(One("n", ITEM_TYPE::NECKLACE, "necklace1", 0, true));
  StartInventory();
  const Vector2 from = Centre(View("n"));
  const Vector2 to = Centre(Cell(2, 2));
  // The mouse arrives as a finger with its own id, so the gesture is written out here; the
  // fixture's helpers use FINGER.
  world.Engine().input.TouchDown(engine::Input::MOUSE_FINGER, from);
  world.Frames(1);
  for (int i = 1; i <= 6; ++i) {
    world.Engine().input.TouchMove(engine::Input::MOUSE_FINGER,
                                   from + (to - from) * (static_cast<float>(i) / 6.f));
    world.Frames(1);
  }
  world.Engine().input.TouchUp(engine::Input::MOUSE_FINGER, to);
  world.Frames(1);
  EXPECT_EQ(PlaceOf("n"), "Row3/Cell2");
  EXPECT_FALSE(Owned("n")->isEquipped);
}

TEST_F(InventoryDragTest, HeldNearTheGridsTopOrBottomTheGridScrollsFivePerFrameUpToItsEnds) {
  record.inventoryItems.push_back(One("n", ITEM_TYPE::NECKLACE, "necklace1"));
  StartInventory();
  engine::RectTransform* content =
      Home().panelCells->gameObject->GetComponent<engine::ScrollRect>()->Content();
  const float top = content->AnchoredPosition().y;
  // The farthest the grid can scroll: content 700 high in a view of 500 would leave 200.
  const float range =
      content->Size().y - Home().panelCells->gameObject->GetComponent<engine::RectTransform>()->Size().y;
  // Held at y = -405 (canvas units), over the grid's lowest cells.
  Hold(View("n"), {Centre(Cell(0, 1)).x, 540.f + 405.f});
  // Measured after Hold(), because the grid may already have scrolled during the last steps of the
  // move.
  const float before = content->AnchoredPosition().y;
  world.Frames(10);
  // Ten frames at five units each.
  EXPECT_NEAR(content->AnchoredPosition().y - before, 50.f, 0.01f);
  // 200 frames could carry it 1000 units, so the grid has to stop at its end by itself.
  world.Frames(200);
  EXPECT_NEAR(content->AnchoredPosition().y, top + range, 0.01f);
  // And back up while held at y = 300.
  MoveTo(held_, {held_.x, 540.f - 300.f});
  world.Frames(200);
  EXPECT_NEAR(content->AnchoredPosition().y, top, 0.01f);
  // MoveTo() leaves held_ alone; without this line the release would happen at the old point near
  // the bottom.
  held_ = {held_.x, 540.f - 300.f};
  LetGo();
}

}  // namespace
