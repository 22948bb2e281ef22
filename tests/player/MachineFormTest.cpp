// The war machine: its 20 s end, its fixed defence, no jumping while it lasts, and its two guns.

#include "GunFixture.h"

namespace {

class MachineForm : public GunFixture {
 protected:
  bool IsMachine() { return stickman->IsTransformToMachine(); }
};

TEST_F(MachineForm, EndsInTheFirstFrameTwentySecondsAfterItStarted) {
  StartLevel();
  TapWhenReady("Btn-Transform");
  ASSERT_TRUE(IsMachine());
  // The press was the frame before the finger went up.
  const double started = world.Engine().time.time - 1.0 / 60.0;
  // The end is fixed as a point in time when the change happens, so it is compared with the time
  // of the press and not with the time after the tap.
  EXPECT_NEAR(stickman->machineResetTime, started + 20.0, 1e-4);
  EXPECT_TRUE(Shown("Machine"));
  EXPECT_TRUE(Shown("Machine Right Gun"));
  EXPECT_TRUE(Shown("Machine Left Gun"));
  EXPECT_FALSE(stickman->stickman->ActiveInHierarchy());
  EXPECT_FALSE(arm->gameObject->ActiveInHierarchy());

  // 20 s are about 1200 frames; the bound of 2000 ends the loop if the machine never does, and the
  // time checks below then fail.
  int frames = 0;
  while (IsMachine() && frames++ < 2000) world.Frames(1);
  const double ended = world.Engine().time.time;
  EXPECT_GE(ended, started + 20.0 - 1e-4);
  // Together with the check above this leaves a window of one frame: the machine may not end
  // early, and must end in the first frame at or after the 20 s.
  EXPECT_LT(ended, started + 20.0 + 1.0 / 60.0);
  EXPECT_FALSE(Shown("Machine"));
  EXPECT_FALSE(Shown("Machine Right Gun"));
  EXPECT_TRUE(stickman->stickman->ActiveInHierarchy());
  EXPECT_TRUE(arm->gameObject->ActiveInHierarchy());
  // With one gun the switch button stays unable to act.
  EXPECT_FALSE(Find("Btn-SwitchGun")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(MachineForm, TakesHitsWithAFixedDefence) {
  for (const float defense : {0.f, 0.25f, 0.6f}) {
    SCOPED_TRACE(defense);
    StartLevel();
    stickman->defense = defense;
    stickman->dodgeBonus = 0.f;
    TapWhenReady("Btn-Transform");
    const float before = stickman->health;
    stickman->TakeDamage(20.f, stickman->transform->Position());
    // His own defence would give 20, 15 and 8 for the three values; the same 14 each time shows
    // that the machine's 0.3 replaces it and is not added to it.
    EXPECT_EQ(before - stickman->health, 14.f);  // floor(20 - 0.3 × 20)
  }
}

TEST_F(MachineForm, ADoubleTapWaitsForTheStickmanToComeBack) {
  StartLevel();
  world.Seconds(1.f);  // standing on the ground
  TapWhenReady("Btn-Transform");
  const float ground = stickman->transform->Position().y;
  Tap("Btn-MoveLeft");
  Tap("Btn-MoveLeft");
  ASSERT_TRUE(stickman->isButtonDoubleClicked);
  world.Seconds(1.f);
  EXPECT_FALSE(stickman->isJumping);
  EXPECT_NEAR(stickman->transform->Position().y, ground, 0.01f);
  EXPECT_TRUE(stickman->isButtonDoubleClicked);  // still asked for

  // 1300 frames are about 21.7 s, enough to outlast the 20 s of the machine although some of them
  // have already passed.
  for (int frame = 0; frame < 1300 && IsMachine(); ++frame) world.Frames(1);
  ASSERT_FALSE(IsMachine());
  // The jump asked for during the machine form is still pending, and one more frame lets the
  // stickman act on it.
  world.Frames(1);
  EXPECT_TRUE(stickman->isJumping);
  world.Seconds(0.4f);
  EXPECT_GT(stickman->transform->Position().y, ground + 0.2f);
}

TEST_F(MachineForm, BothGunsFireMachineBulletsAlongTheStickWithoutAMagazine) {
  StartLevel();
  TapWhenReady("Btn-Transform");
  Aim({0.f, 1.f});
  world.Seconds(1.f);
  const std::vector<engine::GameObject*> bullets = InFlight("machine bullet");
  // One shot per 0.133 s and a frame, from each gun.
  EXPECT_GE(bullets.size(), 12u);
  // A gap of 0.133 s and a frame is 0.15 s, which gives about 7 shots in 1 s from each gun, 14 in
  // all; the bounds allow one shot more or less per gun.
  EXPECT_LE(bullets.size(), 16u);
  for (engine::GameObject* bullet : bullets) {
    EXPECT_NEAR(bullet->transform->Right().x, 0.f, 1e-4f);
    EXPECT_NEAR(bullet->transform->Right().y, 1.f, 1e-4f);
  }
  // The gun of the arm must stay silent meanwhile: its magazine is still full, and neither its
  // bullets nor its shells are in flight.
  EXPECT_EQ(Magazine(), "15/15");
  EXPECT_TRUE(InFlight("small bullet 1").empty());
  EXPECT_TRUE(InFlight("small shell").empty());
}

}  // namespace
