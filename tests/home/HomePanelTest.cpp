// The home panel's frame: opening on the Inventory tab, the tabs with their saves and sounds, the
// close button's place, the skill point counter, and the upgrade bars that outlive a close.

#include "HomeFixture.h"
#include "engine/ui/ScrollRect.h"
#include "home/HomeManager.h"
#include "home/HomeTabs.h"

namespace {

// Notes what the frame asks of the tabs.
class TabsProbe final : public HomeTabs {
 public:
  void LoadStats() override { calls.push_back("LoadStats"); }
  void LoadInventory() override { calls.push_back("LoadInventory"); }
  void LoadSkills() override { calls.push_back("LoadSkills"); }
  void LoadAbilities() override { calls.push_back("LoadAbilities"); }
  void ShowUpgradeDetail() override { calls.push_back("ShowUpgradeDetail"); }
  void ShowSkillDetail(const std::string& name) override { calls.push_back("ShowSkillDetail " + name); }
  void ShowAbilityDetail(const std::string& name) override { calls.push_back("ShowAbilityDetail " + name); }
  std::vector<std::string> calls;
};

class HomePanelTest : public HomeFixture {
 protected:
  HomeManager& Home() { return *HomeManager::Instance; }
  float CloseX() {
    return Home().btnClose->gameObject->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
  }
  void OpenHome() {
    TapHouse("Home");
    ASSERT_TRUE(Shown(Home().panelHome));
  }
  TabsProbe tabs;
};

TEST_F(HomePanelTest, OpensOnTheInventoryTabScrolledUpWithNoDetail) {
  Start();
  Home().tabs = &tabs;
  Home().currentSkill = "Health";
  Home().panelSkillUpgrade->gameObject->SetActive(true);
  Home().inventoryBackground->gameObject->SetActive(true);
  auto* scroll = Home().panelCells->gameObject->GetComponent<engine::ScrollRect>();
  scroll->SetVerticalNormalizedPosition(0.f);
  OpenHome();
  EXPECT_TRUE(Shown(Home().panelEquipments));
  EXPECT_TRUE(Shown(Home().panelInventory));
  EXPECT_FALSE(Shown(Home().panelSkills));
  EXPECT_FALSE(Shown(Home().panelAbilities));
  EXPECT_FALSE(Shown(Home().panelSkillUpgrade));
  EXPECT_FALSE(Shown(Home().inventoryBackground));
  EXPECT_EQ(Home().currentSkill, "");
  EXPECT_FLOAT_EQ(Home().btnInventory->transform->LocalScale().x, 1.2f);
  EXPECT_FLOAT_EQ(Home().btnSkill->transform->LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
  EXPECT_EQ(tabs.calls, (std::vector<std::string>{"LoadStats", "LoadInventory"}));
  // The house's and the tab's clicks, then the close of the details (the ear tells only the last
  // apart from a repeated one).
  const Heard heard = ear.Heard();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "button close"), heard.end());
}

struct TabCase {
  const char* button;
  const char* tab;
  bool saves;
  float closeX;
  friend std::ostream& operator<<(std::ostream& os, const TabCase& c) { return os << c.tab; }
};

class HomeTabTest : public HomePanelTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(HomeTabTest, TheTabClicksSavesAsItShouldAndPlacesTheCloseButton) {
  Start();
  OpenHome();
  // Switch away first so that every case switches onto its tab.
  Home().SwitchTab(std::string(GetParam().tab) == "Skill" ? "Ability" : "Skill");
  ear.Heard();
  Info().totalCoins = 777;
  Tap(GetParam().button);
  EXPECT_EQ(ear.Heard(), Heard{"button click"});
  EXPECT_EQ(Saved().totalCoins == 777, GetParam().saves);
  EXPECT_FLOAT_EQ(CloseX(), GetParam().closeX);
  EXPECT_FLOAT_EQ(FindButton(GetParam().button)->transform->LocalScale().x, 1.2f);
  // The close button lies on none of the tabs, so their labels read whole.
  const engine::Rect close = Home().btnClose->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  for (const char* tab : {"btnInventory", "btnSkill", "btnAbility"}) {
    const engine::Rect r = FindButton(tab)->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    const bool apart = close.x >= r.x + r.width || r.x >= close.x + close.width ||
                       close.y >= r.y + r.height || r.y >= close.y + close.height;
    EXPECT_TRUE(apart) << tab;
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, HomeTabTest,
                         ::testing::Values(TabCase{"btnInventory", "Inventory", false, -5.7f},
                                           TabCase{"btnSkill", "Skill", true, -5.7f},
                                           TabCase{"btnAbility", "Ability", true, -5.7f}));

// Whichever tab is selected (and drawn larger), the three tabs lie side by side on a 1280×720
// window as on the design's, and the skill point badge sits on the tab's corner, not over its label.
TEST_F(HomePanelTest, TheTabsNeverCoverOneAnotherWhicheverIsSelected) {
  record.skillPoints = 3;
  Start();
  OpenHome();
  world.Engine().input.SetScreenSize({1280.f, 720.f});
  world.Frames(1);
  for (const char* selected : {"btnInventory", "btnSkill", "btnAbility"}) {
    Tap(selected);
    world.Frames(1);
    std::vector<engine::Rect> placed;
    for (const engine::Button* tab : {Home().btnInventory, Home().btnSkill, Home().btnAbility})
      placed.push_back(tab->gameObject->GetComponent<engine::RectTransform>()->ScreenRect());
    for (std::size_t a = 0; a + 1 < placed.size(); ++a) {
      EXPECT_LE(placed[a].x + placed[a].width, placed[a + 1].x)
          << selected << " selected: tab " << a << " and " << a + 1 << " overlap";
    }
  }
  const engine::Rect skill = Home().btnSkill->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Rect badge =
      Home().textSkillPoints->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GE(badge.x, skill.x + skill.width * 0.75f);
}

TEST_F(HomePanelTest, TheSkillPointCounterShowsOnlyAboveZeroAsThePlainNumber) {
  record.skillPoints = 0;
  Start();
  OpenHome();
  EXPECT_FALSE(Shown(Home().textSkillPoints));
  Info().skillPoints = 3;
  Tap("btnSkill");
  EXPECT_TRUE(Shown(Home().textSkillPoints));
  EXPECT_EQ(TextOf(Home().textSkillPoints), "3");
  Info().skillPoints = 0;
  Tap("btnInventory");
  EXPECT_FALSE(Shown(Home().textSkillPoints));
}

TEST_F(HomePanelTest, ABarRunsOnAfterTheCloseAndRefreshesOnlyASelectedDetail) {
  Start();
  Home().tabs = &tabs;
  OpenHome();
  Tap("btnSkill");
  Home().currentSkill = "Health";
  Home().StartSkillUpgradeBar();
  Home().currentAbility = "Mine";
  Home().StartAbilityUpgradeBar();
  EXPECT_TRUE(Home().skillUpgradeBackground->gameObject->ActiveSelf());
  world.Seconds(0.5f);
  EXPECT_TRUE(Home().IsSkillUpgrading());
  EXPECT_NEAR(Home().skillUpgradeBar->FillAmount(), 0.5f, 0.05f);
  Home().HideDetails();  // clears the ability; the skill is chosen again below
  Home().currentSkill = "Health";
  Tap("btnCloseHome");
  EXPECT_TRUE(Home().IsSkillUpgrading());
  tabs.calls.clear();
  ASSERT_TRUE(RunUntil([&] { return !Home().IsSkillUpgrading() && !Home().IsAbilityUpgrading(); }, 1.f));
  EXPECT_FALSE(Home().skillUpgradeBackground->gameObject->ActiveSelf());
  EXPECT_EQ(tabs.calls, std::vector<std::string>{"ShowSkillDetail Health"});
}

TEST_F(HomePanelTest, ClosingSavesAndFreesTheHub) {
  Start();
  OpenHome();
  Info().totalBrains = 42;
  Tap("btnCloseHome");
  EXPECT_FALSE(Shown(Home().panelHome));
  EXPECT_FALSE(Shown(Home().houseBackground));
  EXPECT_FALSE(Houses().isHouseOpened);
  EXPECT_EQ(Saved().totalBrains, 42);
}

}  // namespace
