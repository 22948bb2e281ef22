// The item panel: two presses to upgrade or to sell, prices, the only gun, and items without a boost.

#include <algorithm>
#include <ostream>

#include "HomeTabsFixture.h"

namespace {

// Drives the panel that opens when an item's view is tapped in the Inventory tab. The first press
// on upgrade or sell only shows the price and hides the other button; the second carries it out
// and saves. Tests prepare record before StartInventory, then compare the live data from Info()
// and Owned() with Saved() and with what the panel shows. Where a button is disabled, they call
// UpgradeItem or SellItem directly to check that the method refuses too.
class ItemUpgradeSellTest : public HomeTabsFixture {};

TEST_F(ItemUpgradeSellTest, TheFirstPressShowsThePricesTheSecondUpgradesAndTheBarHoldsTheThird) {
  record.inventoryItems.push_back(One("h", ITEM_TYPE::HELMET, "helmet1"));
  record.totalCoins = 10000;
  record.totalBrains = 100;
  StartInventory();
  Tap(View("h"));
  EXPECT_EQ(Home().textItemLevel->text, "LVL : 0/10");
  EXPECT_FALSE(Shown(Home().textItemUpgradeCoinPrice));
  Tap(Home().btnItemUpgrade);
  EXPECT_TRUE(Shown(Home().textItemUpgradeCoinPrice));
  EXPECT_EQ(Home().textItemUpgradeCoinPrice->text, "200");
  EXPECT_EQ(Home().textItemUpgradeBrainPrice->text, "5");
  EXPECT_EQ(Home().textItemUpgradeDescription->text, "DEFENSE +3 > +4");
  EXPECT_FALSE(Shown(Home().btnItemSell));
  EXPECT_EQ(Owned("h")->level, 0);
  Tap(Home().btnItemUpgrade);
  EXPECT_EQ(Owned("h")->level, 1);
  EXPECT_EQ(Info().totalCoins, 9800);
  EXPECT_EQ(Info().totalBrains, 95);
  // Index 0 is the starting gun, so the added helmet is at 1.
  EXPECT_EQ(Saved().inventoryItems[1].level, 1);
  EXPECT_EQ(View("h")->transform->GetChild(0)->gameObject->GetComponent<engine::Text>()->text, "+1");
  // Pressed straight after the upgrade, while the bar is still running, so it must not buy a
  // second level.
  Tap(Home().btnItemUpgrade);
  EXPECT_EQ(Owned("h")->level, 1);
  world.Seconds(1.05f);
  EXPECT_EQ(Home().textItemUpgradeCoinPrice->text, "400");
  // The new price is already on show after the wait, so one press is enough this time.
  Tap(Home().btnItemUpgrade);
  EXPECT_EQ(Owned("h")->level, 2);
}

TEST_F(ItemUpgradeSellTest, LevelNineToTenThenMaximum) {
  record.inventoryItems.push_back(One("h", ITEM_TYPE::HELMET, "helmet1", 9));
  // Exactly the price of the last level, so having just enough must be accepted and leave nothing.
  record.totalCoins = 2000;
  record.totalBrains = 50;
  StartInventory();
  Tap(View("h"));
  Tap(Home().btnItemUpgrade);
  EXPECT_EQ(Home().textItemUpgradeCoinPrice->text, "2000");
  EXPECT_EQ(Home().textItemUpgradeBrainPrice->text, "50");
  Tap(Home().btnItemUpgrade);
  EXPECT_EQ(Owned("h")->level, 10);
  EXPECT_EQ(Info().totalCoins, 0);
  // The panel turns to its maximum state only after the bar has run, so the texts are read after
  // the wait.
  world.Seconds(1.05f);
  EXPECT_EQ(Home().textItemUpgradeDescription->text, "MAXIMUM LEVEL");
  EXPECT_FALSE(Home().btnItemUpgrade->Interactable());
  EXPECT_FLOAT_EQ(Home().textItemUpgrade->color.a, 150.f / 255.f);
}

TEST_F(ItemUpgradeSellTest, AShareBoostShowsItsPercentAtItsLevel) {
  record.inventoryItems.push_back(One("b", ITEM_TYPE::BOOT, "boot2", 4));
  StartInventory();
  Tap(View("b"));
  EXPECT_EQ(Home().textItemDescription->text, "DODGE +3%");
  Tap(Home().btnItemUpgrade);
  // A share grows by half a percent here, so the text must keep the decimal, yet the whole 3 is
  // written without one.
  EXPECT_EQ(Home().textItemUpgradeDescription->text, "DODGE +3% > +3.5%");
}

TEST_F(ItemUpgradeSellTest, TheOnlyGunCannotBeSold) {
  StartInventory();
  Tap(View("ItemGunDefault"));
  EXPECT_FALSE(Home().btnItemSell->Interactable());
  EXPECT_FLOAT_EQ(Home().textItemSell->color.a, 150.f / 255.f);
  // Two calls, because the first might only show the price; the second would be the sale.
  Home().SellItem();
  Home().SellItem();
  ASSERT_NE(Owned("ItemGunDefault"), nullptr);
  EXPECT_EQ(Info().equippedGuns[0], "ItemGunDefault");
}

struct SaleCase {
  int level;
  // Coins paid for a "gun1", whose shop price is 500: a fiftieth is 10, so level 0 pays 10 × 1 and
  // level 10 pays 10 × 11 = 110.
  int coins;
};
void PrintTo(const SaleCase& c, std::ostream* out) { *out << "level " << c.level; }

class GunSale : public ItemUpgradeSellTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(GunSale, PaysAFiftiethOfThePriceTimesTheLevelPlusOne) {
  record.inventoryItems.push_back(Gun("g", "gun1", GetParam().level));
  StartInventory();
  Tap(View("g"));
  Tap(Home().btnItemSell);
  EXPECT_EQ(Home().textItemSellCoinPrice->text, std::to_string(GetParam().coins));
  EXPECT_FALSE(Shown(Home().btnItemUpgrade));
  ear.Heard();
  Tap(Home().btnItemSell);
  EXPECT_EQ(Info().totalCoins, GetParam().coins);
  EXPECT_EQ(Owned("g"), nullptr);
  // Only the starting gun is left in the save.
  EXPECT_EQ(Saved().inventoryItems.size(), 1u);
  EXPECT_FALSE(Shown(Home().panelUpgradeSell));
  EXPECT_FALSE(View("g")->gameObject->ActiveSelf());
  // A sold item's view is not destroyed at once: it is switched off and moved to the pool, which
  // is why View still finds it.
  EXPECT_EQ(View("g")->transform->Parent()->gameObject->name, "RemovedItemsPool");
  const Heard heard = ear.Heard();
  // Searched for anywhere in the list, so other sounds of the sale do not matter.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "button close"), heard.end());
}

INSTANTIATE_TEST_SUITE_P(Levels, GunSale, ::testing::Values(SaleCase{0, 10}, SaleCase{10, 110}));

TEST_F(ItemUpgradeSellTest, SellingTheSecondSlotsGunEmptiesThatSlotNotTheOneInFront) {
  record.inventoryItems.push_back(Gun("second", "gun2", 0, true));
  record.equippedGuns = {"ItemGunDefault", "second"};
  StartInventory();
  ASSERT_EQ(Home().currentGunIndex, 0);
  // Slot 2 is behind; its gun is reached through the switch, sold, and the switch goes back.
  Tap(ButtonNamed("btnSwitchGun"));
  Tap(View("second"));
  // The panel keeps "second" selected while slot 1 comes back to the front. The sale must
  // therefore find the slot by the gun's id; going by currentGunIndex would clear the starting
  // gun's slot.
  Tap(ButtonNamed("btnSwitchGun"));
  Tap(Home().btnItemSell);
  Tap(Home().btnItemSell);
  EXPECT_EQ(Owned("second"), nullptr);
  EXPECT_EQ(Info().equippedGuns[0], "ItemGunDefault");
  EXPECT_EQ(Info().equippedGuns[1], "");
  EXPECT_EQ(Saved().equippedGuns[1], "");
}

TEST_F(ItemUpgradeSellTest, AnItemWithoutABoostShowsItsNameOffersNoUpgradeAndSellsForNothing) {
  // Plenty of coins and brains, so a refused upgrade cannot be put down to a lack of money.
  record.totalCoins = 100000;
  record.totalBrains = 1000;
  StartInventory();
  // The save file's reader keeps such items aside; met in play they are shown all the same.
  Info().inventoryItems.push_back(One("pet", ITEM_TYPE::PET, "pet1"));
  // A known type with a name that has no boost, whereas the pet above has a type without one.
  Info().inventoryItems.push_back(One("odd", ITEM_TYPE::HELMET, "helmetX"));
  Home().SwitchTab("Inventory");
  world.Frames(1);  // the new views wake
  for (const char* id : {"pet", "odd"}) {
    Tap(View(id));
    ASSERT_TRUE(Shown(Home().panelUpgradeSell)) << id;
    EXPECT_FALSE(Home().btnItemUpgrade->Interactable()) << id;
    // The button is disabled, so the method is called as often as a real upgrade would need, and
    // the level must stay 0.
    Home().UpgradeItem();
    Home().UpgradeItem();
    EXPECT_EQ(Owned(id)->level, 0) << id;
    Home().HideDetails();
  }
  EXPECT_EQ(Info().totalCoins, 100000);
  Tap(View("odd"));
  Tap(Home().btnItemSell);
  // A price of 0 still takes both presses, and the item is removed although the coins do not
  // change.
  EXPECT_EQ(Home().textItemSellCoinPrice->text, "0");
  Tap(Home().btnItemSell);
  EXPECT_EQ(Owned("odd"), nullptr);
  EXPECT_EQ(Info().totalCoins, 100000);
}

}  // namespace
