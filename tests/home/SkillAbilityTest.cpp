// The Skill and Ability tabs: details, upgrades, prices and refusals, through the panel's buttons.

#include "HomeTabsFixture.h"
#include "engine/core/TextFormat.h"

namespace {

// Edit record before StartInventory(), which starts the panel; after that a test changes Info()
// instead. Cells are looked up in the panel's own lists, so a tap goes to the image that the panel
// holds.
class SkillAbilityTest : public HomeTabsFixture {
 protected:
  // The key must equal the cell's name exactly; an unmatched key gives null, which Badge() would
  // dereference.
  engine::Image* SkillCell(const std::string& key) {
    for (const SkillBackground& cell : Home().skillBackgrounds) {
      if (cell.name == key) return cell.background;
    }
    return nullptr;
  }
  engine::Image* AbilityCell(const std::string& key) {
    for (const AbilityBackground& cell : Home().abilityBackgrounds) {
      if (cell.name == key) return cell.background;
    }
    return nullptr;
  }
  // Depends on the cell's child order: the second child is the badge, and its first child holds
  // the text.
  static std::string Badge(const engine::Image* cell) {
    return cell->transform->GetChild(1)->GetChild(0)->gameObject->GetComponent<engine::Text>()->text;
  }
};

// Each Defense level adds 1.5%, so 29 levels give 43.5% and 30 give 45%. The points, the save and
// the cell's badge change with the tap, while the detail text waits for the bar.
TEST_F(SkillAbilityTest, TheLastSkillPointRaisesASkillToItsTopAndTheDetailFollowsAfterTheBar) {
  *record.skillLevel.Find("Defense") = 29;
  record.skillPoints = 1;
  StartInventory();
  Tap(Home().btnSkill);
  EXPECT_TRUE(Shown(Home().textSkillPoints));
  EXPECT_EQ(Home().textSkillPoints->text, "1");
  Tap(SkillCell("Defense"));
  EXPECT_EQ(Home().textSkillLevel->text, "LVL : 29/30");
  EXPECT_EQ(Home().textSkillUpgradeDescription->text, "DEFENSE +43.5% > +45%");
  Tap(Home().btnSkillUpgrade);
  EXPECT_EQ(Info().skillPoints, 0);
  EXPECT_EQ(*Saved().skillLevel.Find("Defense"), 30);
  EXPECT_FALSE(Shown(Home().textSkillPoints));
  EXPECT_EQ(Badge(SkillCell("Defense")), "30/30");
  EXPECT_TRUE(Shown(Home().skillUpgradeBackground));
  EXPECT_EQ(Home().textSkillLevel->text, "LVL : 29/30");  // until the bar is full
  // A little over a second lets the bar finish, and only then does the detail show level 30 and
  // close the button.
  world.Seconds(1.05f);
  EXPECT_FALSE(Shown(Home().skillUpgradeBackground));
  EXPECT_EQ(Home().textSkillLevel->text, "LVL : 30/30");
  EXPECT_EQ(Home().textSkillUpgradeDescription->text, "MAXIMUM LEVEL");
  EXPECT_FALSE(Home().btnSkillUpgrade->Interactable());
  EXPECT_FLOAT_EQ(Home().textSkillUpgrade->color.a, 150.f / 255.f);
}

TEST_F(SkillAbilityTest, NoPointsNoUpgradeAndTheBarHoldsBackASecondOne) {
  record.skillPoints = 0;
  StartInventory();
  Tap(Home().btnSkill);
  Tap(SkillCell("Gold"));
  EXPECT_FALSE(Home().btnSkillUpgrade->Interactable());
  // Called directly, past the disabled button, to show that the method itself refuses without
  // points.
  Home().UpgradeSkill();
  EXPECT_EQ(*Info().skillLevel.Find("Gold"), 0);

  Info().skillPoints = 3;
  // Opening the detail again after the points change brings the button up to date, so the next tap
  // can go through.
  Home().ShowSkillDetail("Gold");
  Tap(Home().btnSkillUpgrade);
  EXPECT_EQ(*Info().skillLevel.Find("Gold"), 1);
  Home().HideDetails();
  Tap(SkillCell("Exp"));  // another detail while the bar runs: the bar is hidden, the refusal stays
  EXPECT_FALSE(Shown(Home().skillUpgradeBackground));
  // Two points are left here, so it is the running bar that refuses Exp, not a lack of points.
  // Once the bar is done the same tap works, leaving 3 - 1 - 1 = 1.
  Tap(Home().btnSkillUpgrade);
  EXPECT_EQ(*Info().skillLevel.Find("Exp"), 0);
  world.Seconds(1.f);
  Tap(Home().btnSkillUpgrade);
  EXPECT_EQ(*Info().skillLevel.Find("Exp"), 1);
  EXPECT_EQ(Info().skillPoints, 1);
}

TEST_F(SkillAbilityTest, SkillDescriptionsShowPlainDecimals) {
  StartInventory();
  Tap(Home().btnSkill);
  Tap(SkillCell("Health Regeneration"));
  EXPECT_EQ(Home().textSkillUpgradeDescription->text, "HEALTH REGEN 2 S > 1.95 S");
  Home().HideDetails();
  Tap(SkillCell("Health"));
  EXPECT_EQ(Home().textSkillUpgradeDescription->text, "HEALTH +0% > +1.5%");
}

TEST_F(SkillAbilityTest, RaisingHealthRefreshesTheHealthCounterAtOnce) {
  record.skillPoints = 2;
  StartInventory();
  // Fills the counter first, so that the text kept for comparison is a real reading.
  Home().UpdateUIValue();
  const std::string before = Home().textHealth->text;
  Tap(Home().btnSkill);
  // Magic serves as the control: raising it must leave the health counter alone, which ties the
  // later change to the Health skill.
  Tap(SkillCell("Magic"));
  Tap(Home().btnSkillUpgrade);
  EXPECT_EQ(Home().textHealth->text, before);
  // Waits out Magic's bar, which would otherwise hold back the Health upgrade.
  world.Seconds(1.1f);
  Home().HideDetails();
  Tap(SkillCell("Health"));
  Tap(Home().btnSkillUpgrade);
  EXPECT_NE(Home().textHealth->text, before);
  const std::string health = engine::TextFormat::PlainDecimal(Info().GetCurrentHealth());
  EXPECT_EQ(Home().textHealth->text, health + "/" + health);
}

// Coins and brains both match the first step's price exactly, so the affordability check has to
// accept equality and leave zero, not a negative balance.
TEST_F(SkillAbilityTest, AnAbilityAtExactlyItsPriceLeavesNothing) {
  record.totalCoins = 1000;
  record.totalBrains = 10;
  StartInventory();
  Tap(Home().btnAbility);
  Tap(AbilityCell("Mine"));
  EXPECT_EQ(Home().textAbilityUpgradeDescription->text, "DAMAGE +35 > +38");
  EXPECT_EQ(Home().textAbilityUpgradeCoinPrice->text, "1000");
  EXPECT_EQ(Home().textAbilityUpgradeBrainPrice->text, "10");
  EXPECT_TRUE(Home().btnAbilityUpgrade->Interactable());
  Tap(Home().btnAbilityUpgrade);
  EXPECT_EQ(Info().totalCoins, 0);
  EXPECT_EQ(Info().totalBrains, 0);
  EXPECT_EQ(*Saved().abilityLevel.Find("Mine"), 1);
  EXPECT_EQ(Home().textTotalCoins->text, "0");
  EXPECT_EQ(Badge(AbilityCell("Mine")), "1/30");
}

struct AbilityCase {
  const char* ability;
  int level;
  int coins;
  int brains;
  // Expected both of the button's state and of whether the level moves.
  bool upgrades;
  // Lets a failed case print as readable text instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const AbilityCase& c) {
    return os << c.ability << " at " << c.level << " with " << c.coins << "/" << c.brains;
  }
};

class AbilityPrices : public SkillAbilityTest, public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(AbilityPrices, TheStepFromLCostsLPlusOneTimesTheBase) {
  const AbilityCase c = GetParam();
  *record.abilityLevel.Find(c.ability) = c.level;
  record.totalCoins = c.coins;
  record.totalBrains = c.brains;
  StartInventory();
  Tap(Home().btnAbility);
  Tap(AbilityCell(c.ability));
  EXPECT_EQ(Home().btnAbilityUpgrade->Interactable(), c.upgrades);
  // At level 30 there is no next step, so no price is shown.
  EXPECT_EQ(Shown(Home().textAbilityUpgradeCoinPrice), c.level < 30);
  Home().UpgradeAbility();
  EXPECT_EQ(*Info().abilityLevel.Find(c.ability), c.upgrades ? c.level + 1 : c.level);
}

// Grenade at 4 costs 5 x 1200 = 6000 coins, so 5999 fails by one. SUV's base is 20 brains: 19
// fails at level 0, and level 29 needs 30 x 20 = 600. Mine at 30 has plenty of both and is refused
// by the level cap alone.
INSTANTIATE_TEST_SUITE_P(Cases, AbilityPrices,
                         ::testing::Values(AbilityCase{"Grenade", 4, 6000, 75, true},
                                           AbilityCase{"Grenade", 4, 5999, 75, false},
                                           AbilityCase{"SUV", 0, 1500, 19, false},
                                           AbilityCase{"SUV", 29, 45000, 600, true},
                                           AbilityCase{"Mine", 30, 1000000, 10000, false}));

}  // namespace
