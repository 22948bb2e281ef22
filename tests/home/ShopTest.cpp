// The shop through the Shop house: tabs, details, purchases, their refusals and the banner.

#include <set>

#include "HomeTabsFixture.h"
#include "tables/ShopItemsConstant.h"

namespace {

// Walks the shop as a player does: the house opens it, a tab shows a page, an entry opens its
// detail, and the detail's button buys. A purchase takes the coins, saves a new item, closes the
// detail and shows a banner; a refusal for lack of room leaves coins and detail as they were. The
// helpers find details by item key and entries by their number on a page. The suite at the end
// adds the gym and the miner, to check that the home's counters follow what any of the three
// spends.
class ShopTest : public HomeTabsFixture {
 protected:
  void OpenShop() {
    TapHouse("Shop");
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Shown(Shop().panelShop));
    // Drops the sounds of opening, so that later checks start from an empty list.
    ear.Heard();
  }
  engine::Image* Detail(const std::string& key) {
    return Object("Detail-" + key)->GetComponent<engine::Image>();
  }
  engine::Button* Buy(const std::string& key) {
    return Object("Detail-" + key)->FindChild("Btn-Buy")->GetComponent<engine::Button>();
  }
  engine::Text* RequiredLevel(const std::string& key) {
    return Object("Detail-" + key)->FindChild("Txt-RequiredLevel")->GetComponent<engine::Text>();
  }
  // The catalogue entry i of the open tab's page.
  engine::Image* Entry(engine::Image* page, int i) {
    // In the tests here the number matches the one in the item's key: entry 2 of the guns page
    // opens "Detail-gun2".
    return page->gameObject->FindChild("Content/Item" + std::to_string(i))->GetComponent<engine::Image>();
  }
  int Count(const std::string& name) {
    int n = 0;
    // Counts equipped items as well, so the starting gun is included under "gun1".
    for (const Item& item : Info().inventoryItems) n += item.name == name ? 1 : 0;
    return n;
  }
};

TEST_F(ShopTest, OpensOnTheGunsTabAtTheTopWithNoDetailAndNoBanner) {
  Start();
  OpenShop();
  EXPECT_EQ(Shop().CurrentTab(), "Gun");
  EXPECT_TRUE(Shown(Shop().panelGuns));
  EXPECT_FALSE(Shown(Shop().panelHelmets));
  // The open tab's button is enlarged, and must return to 1 when another tab is chosen, as checked
  // at the end.
  EXPECT_FLOAT_EQ(Shop().btnGun->transform->LocalScale().x, 1.2f);
  EXPECT_FALSE(Shown(Shop().detailBackground));
  EXPECT_FALSE(Shown(Shop().imgShopAlert));
  Tap(Shop().btnBoot);
  EXPECT_TRUE(Shown(Shop().panelBoots));
  EXPECT_FALSE(Shown(Shop().panelGuns));
  EXPECT_FLOAT_EQ(Shop().btnGun->transform->LocalScale().x, 1.f);
}

TEST_F(ShopTest, TheDetailColoursTheRequiredLevelAndOffersTheBuyOnlyWhenLevelAndCoinsSuffice) {
  record.level = 5;
  // One coin short of gun2 while the level is exactly enough, so the level shows as met and yet
  // the buy stays disabled.
  record.totalCoins = 1999;
  Start();
  OpenShop();
  Tap(Entry(Shop().panelGuns, 2));  // gun2: level 5, 2000 coins
  EXPECT_TRUE(Shown(Detail("gun2")));
  EXPECT_TRUE(RequiredLevel("gun2")->color == ShopItemsConstant::COLOR_REQUIRED_LEVEL_OK);
  EXPECT_FALSE(Buy("gun2")->Interactable());
  Tap(Object("Detail-gun2")->FindChild("btnCloseDetail")->GetComponent<engine::Button>());
  EXPECT_FALSE(Shown(Detail("gun2")));
  Tap(Entry(Shop().panelGuns, 3));  // gun3: level 10
  EXPECT_TRUE(RequiredLevel("gun3")->color == ShopItemsConstant::COLOR_REQUIRED_LEVEL_NOT_OK);
  EXPECT_FALSE(Buy("gun3")->Interactable());
  // Takes the same number as the entry that opened the detail.
  Shop().CloseDetail(3);
  Tap(Entry(Shop().panelGuns, 1));
  EXPECT_TRUE(Buy("gun1")->Interactable());
  const engine::Text* label = Buy("gun1")->transform->GetChild(0)->gameObject->GetComponent<engine::Text>();
  // An available buy has its label at full alpha.
  EXPECT_FLOAT_EQ(label->color.a, 1.f);
}

TEST_F(ShopTest, APurchaseAtExactlyThePriceLeavesNothingAndSendsTheItemToTheInventory) {
  // Exactly the price of gun1, so equal coins must be enough.
  record.totalCoins = 500;
  Start();
  OpenShop();
  Tap(Entry(Shop().panelGuns, 1));
  ear.Heard();
  Tap(Buy("gun1"));
  EXPECT_EQ(Info().totalCoins, 0);
  EXPECT_EQ(Shop().textTotalCoins->text, "0");
  ASSERT_EQ(Saved().inventoryItems.size(), 2u);
  // The starting gun is at index 0, and a purchase is appended after it.
  const Item bought = Saved().inventoryItems[1];
  EXPECT_TRUE(bought.id.starts_with("Item"));
  EXPECT_EQ(bought.name, "gun1");
  EXPECT_EQ(bought.type, ITEM_TYPE::GUN);
  EXPECT_EQ(bought.requiredSpace, 2);
  EXPECT_EQ(bought.level, 0);
  EXPECT_FALSE(bought.isEquipped);
  EXPECT_FALSE(Shown(Detail("gun1")));
  EXPECT_TRUE(Shown(Shop().imgShopAlert));
  EXPECT_EQ(Shop().textShopMessage->text, "ITEM SENT TO INVENTORY");
  EXPECT_TRUE(Shop().textShopMessage->color == ShopItemsConstant::COLOR_BUY_ITEM_OK);
  EXPECT_FLOAT_EQ(Shop().imgShopAlert->color.a, 1.f) << "the tab labels under it would show through";
  // The order counts: the detail closes first, then the buy is heard.
  EXPECT_EQ(ear.Heard(), (Heard{"button close", "button buy"}));
  // It is in the grid the next time the inventory opens.
  Tap("btnCloseShop");
  TapHouse("Home");
  // The starting gun is equipped and stays out of the grid, so the bought gun gets the first two
  // cells.
  EXPECT_EQ(PlaceOf(bought.id), "Row1/Cell0-1");
}

TEST_F(ShopTest, TwoPurchasesInOneMillisecondGetTwoIdsAndOneBanner) {
  record.totalCoins = 10000;
  record.level = 5;
  Start();
  OpenShop();
  Tap(Shop().btnHelmet);
  for (int i = 0; i < 2; ++i) {
    Tap(Entry(Shop().panelHelmets, 1));
    Tap(Buy("helmet1"));
  }
  EXPECT_EQ(Count("helmet1"), 2);
  std::set<std::string> ids;
  for (const Item& item : Saved().inventoryItems) ids.insert(item.id);
  // The starting gun and two helmets. A repeated id would collapse in the set and give 2.
  EXPECT_EQ(ids.size(), 3u);
  const std::string id = "Item" + std::to_string(clock.UnixMilliseconds());
  EXPECT_EQ(ids.count(id), 1u);
  // The test clock has not moved between the purchases, so the second id must step to the next
  // free millisecond.
  EXPECT_EQ(ids.count("Item" + std::to_string(clock.UnixMilliseconds() + 1)), 1u);
  // Two helmets at 2000 each.
  EXPECT_EQ(Info().totalCoins, 6000);
  EXPECT_EQ(Shop().textShopMessage->text, "ITEM SENT TO INVENTORY");
  // Long enough for the banner to end, counted from the second purchase.
  world.Seconds(4.1f);
  EXPECT_FALSE(Shop().IsAlertShowed());
}

TEST_F(ShopTest, AFullInventoryRefusesWithTheRedBannerAndTheErrorSoundAndKeepsTheCoins) {
  // Nine guns take 18 cells and the five rings 5, so 23 of the 25 open cells are used and the next
  // gun fills the grid exactly.
  for (int i = 0; i < 9; ++i) record.inventoryItems.push_back(Gun("g" + std::to_string(i), "gun1"));
  for (int i = 0; i < 5; ++i)
    record.inventoryItems.push_back(One("r" + std::to_string(i), ITEM_TYPE::RING, "ring1"));
  record.totalCoins = 100000;
  // High level and many coins leave lack of room as the only reason to refuse.
  record.level = 30;
  Start();
  OpenShop();
  // Ten guns (the equipped one is not in the grid: nine here) and five small items: a gun still
  // fits, then nothing more.
  Tap(Entry(Shop().panelGuns, 1));
  Tap(Buy("gun1"));
  EXPECT_EQ(Count("gun1"), 11);  // with the starting gun
  // Waits for the success banner to go, because a refusal under a showing banner makes no sound
  // and the check below needs one.
  world.Seconds(4.1f);
  Tap(Entry(Shop().panelGuns, 1));
  ear.Heard();
  Tap(Buy("gun1"));
  EXPECT_EQ(Count("gun1"), 11);
  // Only the first gun was paid for: 100000 - 500.
  EXPECT_EQ(Info().totalCoins, 99500);
  EXPECT_EQ(Shop().textShopMessage->text, "INVENTORY IS FULL");
  EXPECT_TRUE(Shop().textShopMessage->color == ShopItemsConstant::COLOR_BUY_NOT_OK);
  EXPECT_EQ(ear.Heard(), (Heard{"button error"}));
  // A refusal leaves the detail open, unlike a purchase.
  EXPECT_TRUE(Shown(Detail("gun1")));
  // While the banner shows, a second refusal is silent; a helmet does not fit either.
  Shop().CloseDetail(1);
  Tap(Shop().btnHelmet);
  Tap(Entry(Shop().panelHelmets, 1));
  ear.Heard();
  Tap(Buy("helmet1"));
  EXPECT_EQ(Count("helmet1"), 0);
  // No time has passed since the red banner appeared, so this refusal must stay silent.
  EXPECT_EQ(ear.Heard(), Heard{});
  EXPECT_EQ(Info().totalCoins, 99500);
}

struct SpendCase {
  const char* house;
  // What remains of 1000 coins and 10 brains: the gym takes 150 coins, the miner 300 coins and 4
  // brains, the shop 500 coins.
  int coinsLeft;
  int brainsLeft;
  friend std::ostream& operator<<(std::ostream& os, const SpendCase& c) { return os << c.house; }
};

class SpendAtAHouse : public ShopTest, public ::testing::WithParamInterface<SpendCase> {};

// What the shop, the gym or the miner spends shows on the home's own counters once its panel closes.
TEST_P(SpendAtAHouse, TheHomeCountersShowWhatIsLeft) {
  record.totalCoins = 1000;
  record.totalBrains = 10;
  Start();
  const std::string house = GetParam().house;
  TapHouse(house);
  if (house == "Shop") {
    Tap(Entry(Shop().panelGuns, 1));
    Tap(Buy("gun1"));
  } else {
    Tap(house == "Gym" ? "btnBuyGym" : "btnUpgradeMiner");
  }
  // The name is built from the house, so each house in the table needs a close button named this
  // way.
  Tap("btnClose" + house);
  EXPECT_EQ(Info().totalCoins, GetParam().coinsLeft);
  // Reads the home's own text rather than the shop's counter, which would pass even if the home
  // had not been refreshed.
  EXPECT_EQ(TextOf(Object("TextTotalCoins")->GetComponent<engine::Text>()),
            std::to_string(GetParam().coinsLeft));
  EXPECT_EQ(TextOf(Object("TextTotalBrains")->GetComponent<engine::Text>()),
            std::to_string(GetParam().brainsLeft));
}

INSTANTIATE_TEST_SUITE_P(Houses, SpendAtAHouse,
                         ::testing::Values(SpendCase{"Gym", 850, 10}, SpendCase{"Miner", 700, 6},
                                           SpendCase{"Shop", 500, 10}));

}  // namespace
