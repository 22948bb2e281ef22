/*
 * Loads small scenes through TestWorld and checks what GameInfoManager holds and stores. A Reader
 * component copies totalCoins when its own Start runs, so its fields show what a behaviour finds
 * at that moment. BuildScene creates the Reader first, so creation order alone cannot make the
 * load tests pass. The last test works on inventoryItems in memory.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "state/GameInfoManager.h"

namespace {

// Reads the record at its own Start, as every game behaviour does.
class Reader final : public engine::Behaviour {
 public:
  void Start() override {
    sawLoaded = GameInfoManager::Instance && GameInfoManager::Instance->IsLoaded();
    // -1 stands for a record that was not loaded yet, so it cannot be taken for a real balance.
    coins = sawLoaded ? GameInfoManager::Instance->totalCoins : -1;
  }
  bool sawLoaded = false;
  int coins = -1;
};

Reader* BuildScene(engine::Scene& s) {
  Reader* reader = s.CreateObject("Reader")->AddComponent<Reader>();  // made before the manager
  s.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  return reader;
}

TEST(GameInfoManager, LoadsBeforeEveryOtherStartAndFreshInstallsGetTheDefaults) {
  TestWorld world;
  engine::LogCapture log(world.Engine().log);
  Reader* reader = nullptr;
  world.Load(1, [&](engine::Scene& s) { reader = BuildScene(s); });
  world.Frames(1);
  EXPECT_TRUE(reader->sawLoaded);
  EXPECT_TRUE(log.Contains(engine::LogLevel::INFO, "File not found."));
  GameInfoManager& m = *GameInfoManager::Instance;
  EXPECT_EQ(m.mapLevel, 1);
  EXPECT_EQ(m.level, 1);
  EXPECT_EQ(m.equippedGuns[0], "ItemGunDefault");
  EXPECT_EQ(m.equippedGuns[1], "");
  EXPECT_EQ(m.levelStars.size(), 200u);
  EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "gameinfo.vornakel"))
      << "defaults are not saved at load";
}

TEST(GameInfoManager, OnlySavePointsSurviveASceneChange) {
  TestWorld world;
  Reader* reader = nullptr;
  auto& scenes = world.Engine().sceneManager;
  // Scene 2 points reader at its own new Reader, so the check at the end reads the value found
  // after the change.
  scenes.Register(2, "Level", [&](engine::Scene& s) { reader = BuildScene(s); });
  world.Load(1, [&](engine::Scene& s) { reader = BuildScene(s); });
  world.Frames(1);
  GameInfoManager::Instance->totalCoins = 120;
  GameInfoManager::Instance->SaveGame();
  GameInfoManager::Instance->totalCoins = 500;  // picked up, never saved
  scenes.LoadScene(2);
  world.Frames(2);
  EXPECT_EQ(reader->coins, 120);
}

TEST(GameInfoManager, InventoryUpdatesAndRemovalsTouchOnlyTheFirstItemWithTheId) {
  TestWorld world;
  world.Load(1, [&](engine::Scene& s) { BuildScene(s); });
  world.Frames(1);
  GameInfoManager& m = *GameInfoManager::Instance;
  // The shared id leaves the names to tell which of the two was changed or removed.
  m.inventoryItems = {Item("Item1", ITEM_TYPE::RING, "ring1", 0, 1, false),
                      Item("Item1", ITEM_TYPE::RING, "ring2", 0, 1, false)};
  m.UpdateInventoryItem(Item("Item1", ITEM_TYPE::RING, "ring1", 3, 1, true));
  EXPECT_EQ(m.inventoryItems[0].level, 3);
  EXPECT_EQ(m.inventoryItems[1].level, 0);
  // An unknown id must add nothing: two items less one removal leave the single item asserted
  // below.
  m.UpdateInventoryItem(Item("Nobody", ITEM_TYPE::RING, "ring1", 9, 1, true));
  // The empty name shows that the id alone decides the match.
  EXPECT_TRUE(m.RemoveInventoryItem(Item("Item1", ITEM_TYPE::RING, "", 0, 1, false)));
  ASSERT_EQ(m.inventoryItems.size(), 1u);
  EXPECT_EQ(m.inventoryItems[0].name, "ring2");
  EXPECT_FALSE(m.RemoveInventoryItem(Item("Nobody", ITEM_TYPE::RING, "", 0, 1, false)));
}

}  // namespace
