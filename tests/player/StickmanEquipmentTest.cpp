/*
 * Checks that the items marked as equipped in the record decide which children of the stickman's
 * wearable holders are active. A test adds items to the record, then starts the scene, which saves
 * the record and builds the stickman from it; the names of the active children are then compared.
 * To change equipment after the start, a test edits the live record through Info() and calls
 * LoadHelmet again, as the saved copy has already been read.
 */
#include "StickmanFixture.h"

namespace {

class StickmanEquipmentTest : public StickmanFixture {
 protected:
  void Equip(ITEM_TYPE type, std::string name) {
    // Call this before StartScene, which saves the record. Using the name twice is sound:
    // std::move is only a cast, and "Item" + name is built before emplace_back can take the name
    // over.
    record.inventoryItems.emplace_back("Item" + name, type, std::move(name), 0, 1, true);
  }
  // The names of the holder's children that show.
  static std::vector<std::string> Shown(engine::GameObject* holder) {
    std::vector<std::string> names;
    for (engine::Transform* child : holder->transform->Children()) {
      // The child's own flag is read, not whether it is active in the hierarchy, so a holder that
      // is itself hidden would still list its active children.
      if (child->gameObject->ActiveSelf()) names.push_back(child->gameObject->name);
    }
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(StickmanEquipmentTest, TheEquippedWearablesShowFrontAndBackInALevel) {
  Equip(ITEM_TYPE::HELMET, "helmet3");
  Equip(ITEM_TYPE::ARMOR, "armor2");
  Equip(ITEM_TYPE::BACKPACK, "backpack4");
  StartScene();
  EXPECT_EQ(Shown(stickman->helmets), Names{"helmet3"});
  EXPECT_EQ(Shown(stickman->backHelmets), Names{"helmet3"});
  EXPECT_EQ(Shown(stickman->armors), Names{"armor2"});
  EXPECT_EQ(Shown(stickman->backpacks), Names{"backpack4"});
  // The helmets not worn stay in the holder as inactive children, so another one can be shown
  // without building it.
  EXPECT_EQ(stickman->helmets->transform->ChildCount(), 4);
}

TEST_F(StickmanEquipmentTest, AtHomeTheBackViewStaysHidden) {
  Equip(ITEM_TYPE::HELMET, "helmet1");
  StartScene(0);
  EXPECT_EQ(Shown(stickman->helmets), Names{"helmet1"});
  EXPECT_EQ(Shown(stickman->backHelmets), Names{});
}

TEST_F(StickmanEquipmentTest, TakingTheHelmetOffShowsTheBareHeadAtTheNextLoad) {
  Equip(ITEM_TYPE::HELMET, "helmet2");
  StartScene();
  ASSERT_EQ(Shown(stickman->helmets), Names{"helmet2"});
  for (Item& item : Info().inventoryItems) {
    if (item.type == ITEM_TYPE::HELMET) item.isEquipped = false;
  }
  // Changing the record does not touch the body by itself; the helmets are matched to it when they
  // are loaded.
  stickman->LoadHelmet();
  EXPECT_EQ(Shown(stickman->helmets), Names{});
  EXPECT_EQ(Shown(stickman->backHelmets), Names{});
  EXPECT_EQ(Shown(stickman->armors), Names{}) << "nothing equipped, nothing worn";
}

TEST_F(StickmanEquipmentTest, AWearableMissingFromItsHolderIsReported) {
  StartScene();
  // The item is added after the start, so that the load under the log capture is the one that
  // meets the unknown name.
  Info().inventoryItems.emplace_back("ItemOdd", ITEM_TYPE::HELMET, "helmet9", 0, 1, true);
  engine::LogCapture log(world.Engine().log);
  stickman->LoadHelmet();
  EXPECT_EQ(Shown(stickman->helmets), Names{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING,
                           "StickmanController: no wearable named \"helmet9\" under Helmets"));
}

}  // namespace
