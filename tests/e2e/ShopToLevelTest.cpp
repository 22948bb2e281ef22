// From a record with coins and brains: a gun and a helmet bought in the shop, dragged onto the body,
// the gun upgraded twice, a skill and an ability raised, an old gun sold, the panel closed and a
// level started: the stickman wears the helmet and holds the new gun with its derived damage, and
// the save file holds it all, read back by our reader and by .NET's.

#include <algorithm>

#include "content/SceneRegistry.h"
#include "home/HomeTabsFixture.h"
#include "inventory/GunEquipmentSlot.h"
#include "inventory/HelmetEquipmentSlot.h"
#include "level/LevelManager.h"
#include "player/GunsManager.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "state/GameInfoJson.h"
#include "state/MonoPeer.h"

namespace {

// Adds lookups from catalogue keys such as "gun4" to the owned item, shop entry, buy button,
// equipment slot or upgrade cell that the tests tap and drag.
class ShopToLevelTest : public HomeTabsFixture {
 protected:
  // A bought item is known to the test only by name, so its id is looked up after the purchase.
  // The first match wins, the default gun is passed over, and an empty string means that nothing
  // was found.
  std::string IdOf(const std::string& name) {
    for (const Item& item : Info().inventoryItems) {
      if (item.name == name && item.id != "ItemGunDefault") return item.id;
    }
    return "";
  }
  engine::Image* Entry(engine::Image* page, int i) {
    return page->gameObject->FindChild("Content/Item" + std::to_string(i))->GetComponent<engine::Image>();
  }
  // The button sits in the detail view of its key, so "gun4" is looked for under "Detail-gun4";
  // the tests tap the shop entry before they ask for it.
  engine::Button* Buy(const std::string& key) {
    return Object("Detail-" + key)->FindChild("Btn-Buy")->GetComponent<engine::Button>();
  }
  template <class Kind>
  engine::Image* SlotImage() {
    // The expression depends on Kind, so the template keyword is needed for the compiler to read
    // the angle bracket as a template argument list.
    return Kind::Instance->gameObject->template GetComponent<engine::Image>();
  }
  // Skills are searched before abilities, so a key present in both would give the skill's cell. An
  // unknown key gives nullptr.
  engine::Image* Cell(const std::string& key) {
    for (const SkillBackground& c : Home().skillBackgrounds) {
      if (c.name == key) return c.background;
    }
    for (const AbilityBackground& c : Home().abilityBackgrounds) {
      if (c.name == key) return c.background;
    }
    return nullptr;
  }
};

TEST_F(ShopToLevelTest, WhatIsBoughtAndRaisedAtHomeGoesIntoTheLevelAndTheSaveFile) {
  // Enough for the whole run: 40000 coins less 12000 for the gun and 2000 for the helmet leave the
  // 26000 checked below. Level 16 is above the 15 that gun4 asks for.
  record.totalCoins = 40000;
  record.totalBrains = 300;
  record.level = 16;
  record.skillPoints = 1;
  content::RegisterScenes(world.Engine().sceneManager);
  Start();

  TapHouse("Shop");
  Tap(Entry(Shop().panelGuns, 4));  // gun4: 12000 coins, level 15
  Tap(Buy("gun4"));
  Tap(Shop().btnHelmet);
  Tap(Entry(Shop().panelHelmets, 1));  // helmet1: 2000 coins
  Tap(Buy("helmet1"));
  Tap("btnCloseShop");
  ASSERT_EQ(Info().totalCoins, 26000);
  const std::string gun = IdOf("gun4");
  const std::string helmet = IdOf("helmet1");
  ASSERT_FALSE(gun.empty());
  ASSERT_FALSE(helmet.empty());

  TapHouse("Home");
  DragOnto(View(gun), SlotImage<GunEquipmentSlot>());
  DragOnto(View(helmet), SlotImage<HelmetEquipmentSlot>());
  ASSERT_EQ(PlaceOf(gun), "SlotGun1");
  ASSERT_EQ(PlaceOf(helmet), "SlotHelmet");
  // The new gun takes the first slot, and the default gun that was in it moves to an inventory
  // cell.
  ASSERT_EQ(PlaceOf("ItemGunDefault"), "Row1/Cell0-1");

  Tap(View(gun));
  Tap(Home().btnItemUpgrade);  // the prices
  Tap(Home().btnItemUpgrade);  // level 1: 1200 coins, 5 brains
  world.Seconds(1.05f);
  Tap(Home().btnItemUpgrade);  // level 2: 2400 coins, 10 brains
  ASSERT_EQ(Owned(gun)->level, 2);
  Home().HideDetails();

  Tap(Home().btnSkill);
  Tap(Cell("Health"));
  Tap(Home().btnSkillUpgrade);
  Home().HideDetails();
  Tap(Home().btnAbility);
  Tap(Cell("Mine"));
  Tap(Home().btnAbilityUpgrade);  // 1000 coins, 10 brains
  Home().HideDetails();

  Tap(Home().btnInventory);
  Tap(View("ItemGunDefault"));
  Tap(Home().btnItemSell);
  Tap(Home().btnItemSell);  // gun1 at level 0: 10 coins
  ASSERT_EQ(Owned("ItemGunDefault"), nullptr);
  Tap("btnCloseHome");
  // That makes 22410 coins and 275 brains. Raising Health adds no term to either sum, as it takes
  // neither coins nor brains.
  EXPECT_EQ(Info().totalCoins, 26000 - 1200 - 2400 - 1000 + 10);
  EXPECT_EQ(Info().totalBrains, 300 - 5 - 10 - 10);

  // The level, from the map.
  TapHouse("Map");
  Tap("btnMapForest");
  Tap("Level1");
  // Loading spans several frames, so the wait goes on until the singletons that the checks below
  // dereference exist. Testing the level number as well makes sure it is level 1 that came up.
  ASSERT_TRUE(RunUntil(
      [] {
        return LevelManager::Instance && LevelManager::Instance->level == 1 && StickmanController::Instance &&
               GunsManager::Instance;
      },
      20.f));
  world.Frames(2);
  engine::GameObject* worn = StickmanController::Instance->helmets->FindChild("helmet1");
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(worn->ActiveInHierarchy());
  const GunsManager::GunInfo held = GunsManager::Instance->GetCurrentGun();
  EXPECT_EQ(held.gunName, "gun4");
  EXPECT_EQ(held.gunId, gun);
  EXPECT_FLOAT_EQ(held.damage, 22.f + 2.f);  // the catalogue's 22 and one per level
  // The gun in the hand and the saved record have to agree on the damage, 24 at gun level 2, so
  // the level must not work out a figure of its own.
  EXPECT_FLOAT_EQ(held.damage, Info().GetGunDamage(gun));
  ASSERT_NE(RightHandController::Instance->currentGun, nullptr);
  EXPECT_TRUE(RightHandController::Instance->currentGun->ActiveInHierarchy());

  const GameInfo saved = Saved();
  EXPECT_EQ(saved.equippedGuns[0], gun);
  EXPECT_EQ(saved.totalCoins, 26000 - 1200 - 2400 - 1000 + 10);
  EXPECT_EQ(*saved.skillLevel.Find("Health"), 1);
  EXPECT_EQ(*saved.abilityLevel.Find("Mine"), 1);
  // The default gun was sold, which leaves the new gun at level 2 and the helmet at level 0, both
  // equipped.
  ASSERT_EQ(saved.inventoryItems.size(), 2u);
  for (const Item& item : saved.inventoryItems) {
    EXPECT_TRUE(item.isEquipped) << item.id;
    EXPECT_EQ(item.level, item.id == gun ? 2 : 0) << item.id;
  }

  // Without the .NET peer the test is reported as skipped, but only here, after the checks above
  // have run.
  std::string whyNot;
  const MonoPeer* peer = MonoPeer::Get(whyNot);
  if (!peer) GTEST_SKIP() << whyNot;
  std::string out, err;
  ASSERT_EQ(peer->Run("dump '" + (world.DataDir() / "gameinfo.vornakel").string() + "'", out, err), 0) << err;
  // With exceptions turned off, output that is not JSON parses to a discarded value, which then
  // fails the comparison instead of throwing.
  EXPECT_EQ(nlohmann::ordered_json::parse(out, nullptr, false), GameInfoJson::ToJson(saved));
}

TEST_F(ShopToLevelTest, SellingTheEquippedGunOfTwoLeavesTheLevelTheOtherOne) {
  // Added to the record before Start, so the home scene opens with two guns, of which only the
  // default one is equipped.
  record.inventoryItems.push_back(Gun("spare", "gun2"));
  content::RegisterScenes(world.Engine().sceneManager);
  Start();
  TapHouse("Home");
  Tap(View("ItemGunDefault"));
  Tap(Home().btnItemSell);
  Tap(Home().btnItemSell);
  ASSERT_EQ(Owned("ItemGunDefault"), nullptr);
  // The sale empties the slot and does not move the spare into it. The spare is still unequipped
  // on leaving home, yet the level hands it to the stickman.
  EXPECT_EQ(Info().equippedGuns[0], "");
  EXPECT_FALSE(Owned("spare")->isEquipped);
  Tap("btnCloseHome");
  TapHouse("Map");
  Tap("btnMapForest");
  Tap("Level1");
  ASSERT_TRUE(RunUntil(
      [] { return LevelManager::Instance && LevelManager::Instance->level == 1 && GunsManager::Instance; },
      20.f));
  world.Frames(2);
  EXPECT_EQ(GunsManager::Instance->GetCurrentGun().gunId, "spare");
  EXPECT_EQ(GunsManager::Instance->GetCurrentGun().gunName, "gun2");
}

}  // namespace
