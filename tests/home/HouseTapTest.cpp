// Taps on the houses of the home scene: which panel opens, and the two locks that keep a second
// house or a paused screen from opening one.

#include "HomeFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "home/GymManager.h"
#include "home/HomeManager.h"
#include "home/MapManager.h"
#include "home/MinerManager.h"
#include "level/LevelManager.h"

namespace {

struct HouseCase {
  const char* house;
  const char* panel;
  friend std::ostream& operator<<(std::ostream& os, const HouseCase& c) { return os << c.house; }
};

class HouseTapTest : public HomeFixture, public ::testing::WithParamInterface<HouseCase> {};

TEST_P(HouseTapTest, ATapOnAHouseOpensItsPanelWithAClick) {
  Start();
  TapHouse(GetParam().house);
  EXPECT_TRUE(Shown(Find(GetParam().panel)));
  EXPECT_TRUE(Shown(Find("houseBackground")));
  EXPECT_TRUE(Houses().isHouseOpened);
  // The home panel's own sounds follow its click (see its tests); the others click once.
  const Heard heard = ear.Heard();
  if (std::string(GetParam().house) != "Home") {
    EXPECT_EQ(heard, Heard{"button click"});
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, HouseTapTest,
                         ::testing::Values(HouseCase{"Miner", "panelMiner"}, HouseCase{"Home", "panelHome"},
                                           HouseCase{"Gym", "panelGym"}, HouseCase{"Map", "panelMap"}));

class HouseLockTest : public HomeFixture {};

TEST_F(HouseLockTest, ASecondHouseDoesNotOpenWhileOneIsOpenAndPlaysNothing) {
  Start();
  TapHouse("Gym");
  ear.Heard();
  // The gym's backdrop covers the screen: the raw tap still reaches the house manager's lock.
  Houses().OpenHouse("Miner");
  EXPECT_FALSE(Shown(Find("panelMiner")));
  EXPECT_EQ(ear.Heard(), Heard{});
  Tap("btnCloseGym");
  EXPECT_FALSE(Houses().isHouseOpened);
  EXPECT_EQ(ear.Heard(), Heard{"button close"});
  TapHouse("Miner");
  EXPECT_TRUE(Shown(Find("panelMiner")));
}

TEST_F(HouseLockTest, ThePausePanelKeepsHousesShutUntilResumed) {
  Start();
  Tap("btnPause");
  EXPECT_TRUE(Houses().isPanelPauseOpened);
  ear.Heard();
  Houses().OpenHouse("Gym");
  EXPECT_FALSE(Shown(Find("panelGym")));
  EXPECT_EQ(ear.Heard(), Heard{});
  Tap("btnResume");
  EXPECT_FALSE(Houses().isPanelPauseOpened);
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  TapHouse("Gym");
  EXPECT_TRUE(Shown(Find("panelGym")));
}

TEST_F(HouseLockTest, ATapOnTheSkyOrOnAButtonOverTheWorldOpensNoHouse) {
  Start();
  TapAt({960.f, 60.f});  // the sky above the houses
  EXPECT_FALSE(Houses().isHouseOpened);
  // The walking button's corner lies over the miner's house: the button takes the press.
  const engine::Rect button =
      FindButton("btnMoveRight")->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vector2 corner{button.x + 20.f, button.y + 20.f};
  const engine::Camera* camera = engine::Camera::Main(world.Scene());
  const engine::Vector2 onWorld = camera->ScreenToWorldPoint(corner, SCREEN);
  ASSERT_EQ(world.Scene().Physics().Raycast(onWorld, {}, 0.f).collider->gameObject->name, "HouseMiner");
  TapAt(corner);
  EXPECT_FALSE(Houses().isHouseOpened);
  TapAt({corner.x - 40.f, corner.y});  // between the two buttons: the house
  EXPECT_TRUE(Shown(Find("panelMiner")));
}

TEST_F(HouseLockTest, ATapInAFrameWithoutAPhysicsStepStillOpensTheHouse) {
  Start();
  const double steps = world.Engine().time.fixedTime;
  const engine::Vector2 at = HouseOnScreen(Find("HouseMap"));
  world.Engine().input.TouchDown(0, at);
  world.Engine().Frame(0.004f);  // far shorter than a physics step
  EXPECT_EQ(world.Engine().time.fixedTime, steps) << "the frame took a physics step";
  EXPECT_TRUE(Shown(Find("panelMap")));
  world.Engine().input.TouchUp(0, at);
  world.Frames(1);
}

TEST_F(HouseLockTest, TheShopOpensItsPanelAndItsCloseFreesTheHub) {
  Start();
  TapHouse("Shop");
  EXPECT_TRUE(Houses().isHouseOpened);
  EXPECT_TRUE(Shown(Find("PanelShop")));
  Tap("btnCloseShop");
  EXPECT_FALSE(Houses().isHouseOpened);
  TapHouse("Gym");
  EXPECT_TRUE(Shown(Find("panelGym")));
}

}  // namespace
