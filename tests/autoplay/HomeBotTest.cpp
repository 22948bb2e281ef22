// The campaign's home bot through the real home scene, on records set for each kind of spending: it
// puts a stronger gun and the items for empty slots on the body and sells the rest, upgrades the gun
// in hand, raises the unlocked abilities, upgrades the miner only shortly before midnight, trains at
// the gym, and keeps its coins when it saves for a gun.

#include <algorithm>

#include "autoplay/AutoplayHands.h"
#include "autoplay/HomeBot.h"
#include "home/HomeTabsFixture.h"

namespace {

class HomeBotTest : public HomeTabsFixture {
 protected:
  // Plays the visit until the bot turns to the map (the level is not loaded here); false when it
  // does not get there within the game seconds.
  bool Visit(float seconds = 240.f) {
    Start();
    const float start = static_cast<float>(world.Engine().time.time);
    bot.Enter(start);
    while (world.Engine().time.time - start < seconds) {
      world.Frames(1);
      const float now = static_cast<float>(world.Engine().time.time);
      bot.SetLocalTime(clock.Now());
      bot.Play(world.Scene(), hands, now, 2);
      hands.Apply(world.Engine().input);
      if (bot.ErrandName() == "the map") return true;
    }
    return false;
  }
  const Item* OwnedNamed(const std::string& name) {
    for (const Item& item : Info().inventoryItems) {
      if (item.name == name) return &item;
    }
    return nullptr;
  }
  static Item Worn(const std::string& id, ITEM_TYPE type, const std::string& name) {
    return Item(id, type, name, 0, 1, true);
  }

  HomeBot bot;
  AutoplayHands hands;
};

TEST_F(HomeBotTest, AStrongerGunIsBoughtPutInHandAndUpgradedTheOldOneSoldAndTheRestGoesToItemsAndGym) {
  record.totalCoins = 200000;
  // With the daily reward's 24: gun1 three levels up (5, 10, 15 brains: damage 8), gun3 (12) one.
  record.totalBrains = 11;
  record.level = 20;
  record.mapLevel = 17;
  ASSERT_TRUE(Visit());
  const GameInfo saved = Saved();
  // gun3 is the strongest the page shows that beats gun1 (the shotgun, gun4, is not bought).
  EXPECT_EQ(OwnedNamed("gun4"), nullptr);
  const Item* gun = OwnedNamed("gun3");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(saved.equippedGuns[0], gun->id);
  EXPECT_TRUE(gun->isEquipped);
  EXPECT_GE(gun->level, 1);
  // The old gun was sold; every item kept is worn.
  EXPECT_EQ(OwnedNamed("gun1"), nullptr);
  for (const Item& item : saved.inventoryItems) EXPECT_TRUE(item.isEquipped) << item.id << " " << item.name;
  // An item for each empty slot the coins allowed, the first of its page.
  for (const char* name : {"helmet1", "armor1", "ring1", "necklace1", "boot1", "backpack1"}) {
    EXPECT_NE(OwnedNamed(name), nullptr) << name;
  }
  EXPECT_EQ(saved.mineLevel, 1);  // morning: the miner waits
  EXPECT_GT(saved.damageLevel, 0);
  EXPECT_EQ(bot.Bought(), static_cast<int>(saved.inventoryItems.size()));
  EXPECT_EQ(bot.Sold(), 1);
}

TEST_F(HomeBotTest, AWeakerGunAndAnItemForATakenSlotAreSoldAnItemForAnEmptySlotIsPutOn) {
  record.totalCoins = 0;
  record.totalBrains = 0;
  record.level = 3;
  record.inventoryItems.push_back(Gun("spare", "gun1"));
  record.inventoryItems.push_back(Worn("worn-ring", ITEM_TYPE::RING, "ring1"));
  record.inventoryItems.push_back(Item("loose-ring", ITEM_TYPE::RING, "ring2", 0, 1, false));
  record.inventoryItems.push_back(Item("loose-boot", ITEM_TYPE::BOOT, "boot1", 0, 1, false));
  ASSERT_TRUE(Visit());
  const GameInfo saved = Saved();
  std::vector<std::string> ids;
  for (const Item& item : saved.inventoryItems) {
    ids.push_back(item.id);
    EXPECT_TRUE(item.isEquipped) << item.id;
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"ItemGunDefault", "loose-boot", "worn-ring"}));
  EXPECT_EQ(bot.Sold(), 2);
  EXPECT_EQ(bot.Equipped(), 1);
  EXPECT_GT(saved.totalCoins, 0);  // what the sales paid (and the daily reward)
}

TEST_F(HomeBotTest, TheUnlockedAbilitiesAreRaisedWithWhatIsLeft) {
  record.totalCoins = 2500;
  record.totalBrains = 100;
  record.level = 2;                     // no item of the shop yet
  record.inventoryItems[0].level = 10;  // the gun in hand at its top
  record.abilityUnlocked["Mine"] = true;
  ASSERT_TRUE(Visit());
  const GameInfo saved = Saved();
  EXPECT_GE(*saved.abilityLevel.Find("Mine"), 1);
  EXPECT_EQ(*saved.abilityLevel.Find("Grenade"), 0);  // locked
  EXPECT_EQ(*saved.abilityLevel.Find("SUV"), 0);
}

TEST_F(HomeBotTest, ShortlyBeforeMidnightTheMinerIsUpgradedWhileALevelCostsNoMoreThanADaysRise) {
  clock.Set({2026, 12, 25, 23, 30});
  record.totalCoins = 3000;
  record.totalBrains = 100;
  record.level = 2;
  record.inventoryItems[0].level = 10;  // the gun in hand at its top: the brains are free
  ASSERT_TRUE(Visit());
  // Levels 2 to 4 cost 300, 450 and 600 coins; level 5 would cost 750.
  EXPECT_EQ(Saved().mineLevel, 4);
}

TEST_F(HomeBotTest, SavingForAStrongerGunSpendsNothingOnTheGymOrTheAbilities) {
  record.totalCoins = 4000;  // gun3 costs 6000, more than this and the daily reward
  record.totalBrains = 0;    // the gun in hand cannot be upgraded
  record.level = 15;
  record.abilityUnlocked["Mine"] = true;
  ASSERT_TRUE(Visit());
  const GameInfo saved = Saved();
  EXPECT_TRUE(bot.Saving());
  EXPECT_EQ(OwnedNamed("gun3"), nullptr);
  EXPECT_EQ(saved.damageLevel, 0);
  EXPECT_EQ(*saved.abilityLevel.Find("Mine"), 0);
  EXPECT_GE(saved.totalCoins, 4000);
}

}  // namespace
