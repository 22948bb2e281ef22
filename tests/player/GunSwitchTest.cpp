// The guns in hand: the switch button and its icon, and the SUV's gun on every ride.

#include "GunFixture.h"

namespace {

class GunSwitch : public GunFixture {
 protected:
  engine::PictureRef Icon() { return Find("Image Current Gun")->GetComponent<engine::Image>()->picture; }
  // An icon without a picture reads as an empty name, so a failed check reports a mismatch instead
  // of dereferencing null.
  std::string IconName() { return Icon() ? Icon()->name : ""; }
};

TEST_F(GunSwitch, TheButtonTakesTheNextGunAndShowsItsIcon) {
  StartLevel({"gun3", "gun5"});
  EXPECT_TRUE(Find("Btn-SwitchGun")->GetComponent<engine::Button>()->Interactable());
  EXPECT_EQ(IconName(), "gun3");
  EXPECT_EQ(Magazine(), "20/20");
  EXPECT_TRUE(Shown("right hand - gun3"));
  Tap("Btn-SwitchGun");
  EXPECT_EQ(IconName(), "gun5");
  EXPECT_EQ(Magazine(), "25/25");
  EXPECT_TRUE(Shown("right hand - gun5"));
  EXPECT_FALSE(Shown("right hand - gun3"));
  Tap("Btn-SwitchGun");
  EXPECT_EQ(IconName(), "gun3");
}

TEST_F(GunSwitch, WithOneGunTheButtonCannotAct) {
  StartLevel({"gun2"});
  EXPECT_FALSE(Find("Btn-SwitchGun")->GetComponent<engine::Button>()->Interactable());
  // The arm is asked directly, since a button that is not interactable is no way to reach it; with
  // one gun the switch must leave gun2 and its full magazine in hand.
  arm->SwitchGun();
  EXPECT_EQ(Magazine(), "20/20");
  EXPECT_EQ(IconName(), "gun2");
}

TEST_F(GunSwitch, EveryRideOfTheSUVStartsWithFiftyBullets) {
  StartLevel({"gun1"});
  Aim({1.f, 0.f});
  // Two shots take the magazine from 15 to 13. The bound of 300 frames, 5 s, keeps a gun that does
  // not fire from hanging the test.
  for (int frame = 0; frame < 300 && BulletsLeft() > 13; ++frame) world.Frames(1);
  LetGo();
  ASSERT_EQ(Magazine(), "13/15");

  for (int ride = 0; ride < 2; ++ride) {
    SCOPED_TRACE(ride);
    arm->SwitchToSUV();  // as the stickman does when he boards
    EXPECT_EQ(Magazine(), "50/50");
    EXPECT_EQ(IconName(), "suv");
    EXPECT_TRUE(Shown("right hand - suv"));
    Aim({1.f, 0.f});
    world.Seconds(0.5f);
    EXPECT_LT(BulletsLeft(), 47);
    EXPECT_FALSE(InFlight("medium bullet 2").empty());
    LetGo();
    arm->SwitchToLastUsedGun();  // and when he gets off
    // Gun1 comes back with the 13 it was left with, so the shots of the ride are counted apart
    // from its magazine. The second ride then shows that the SUV's 50 are refilled after the first
    // ride spent some.
    EXPECT_EQ(Magazine(), "13/15");
    EXPECT_EQ(IconName(), "gun1");
  }
}

}  // namespace
