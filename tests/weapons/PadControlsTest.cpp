/*
 * Plays the level with a simulated gamepad and reads the result from the stickman and his gun arm.
 * Each test starts the level, then plugs the pad in. While the pad stays plugged in, an axis keeps
 * the value it was given, so a test puts the stick back to rest by hand.
 */
#include "engine/ui/Joystick.h"
#include "player/GunsManager.h"
#include "player/RightHandController.h"
#include "services/DesktopLevelFixture.h"

namespace {

using engine::PadAxis;
using engine::PadButton;

class PadControlsTest : public DesktopLevelFixture {
 protected:
  void Plug() {
    Input().SetPadConnected(true);
    world.Frames(1);
  }
  // The frame between down and up lets the game see the button held; without it both edges would
  // fall into one frame.
  void PressPad(PadButton button) {
    Input().PadButtonDown(button);
    world.Frames(1);
    Input().PadButtonUp(button);
    world.Frames(1);
  }
  RightHandController& Arm() { return *RightHandController::Instance; }
};

TEST_F(PadControlsTest, TheLeftStickWalksAndPullingThePadOutStopsHim) {
  StartLevel();
  Plug();
  const float start = StickmanX();
  Input().SetPadAxis(PadAxis::LEFT_X, 0.9f);
  world.Seconds(0.5f);
  EXPECT_GT(StickmanX(), start + 0.5f);
  EXPECT_TRUE(StickmanController::Instance->isFacingRight);
  Input().SetPadConnected(false);  // unplugged with the stick pushed
  world.Frames(2);
  const float stopped = StickmanX();
  world.Seconds(0.3f);
  EXPECT_NEAR(StickmanX(), stopped, 0.01f);
  // Plugged in again, the stick at rest: he stays.
  Plug();
  // The test itself has not set LEFT_X back, so a push of 0.9 remembered from before the
  // unplugging would show as walking.
  world.Seconds(0.3f);
  EXPECT_NEAR(StickmanX(), stopped, 0.01f);
  Input().SetPadAxis(PadAxis::LEFT_X, -0.9f);
  world.Seconds(0.5f);
  EXPECT_LT(StickmanX(), stopped - 0.5f);
}

TEST_F(PadControlsTest, TheRightStickAimsAndFiresAsTheJoystickDoesWithItsDeadZone) {
  StartLevel();
  Plug();
  // Both axes at 0.2 make a push of about 0.28, while the 0.3 further down must fire, so the two
  // probes lie close to either side of the edge.
  Input().SetPadAxis(PadAxis::RIGHT_X, 0.2f);  // inside the dead zone
  Input().SetPadAxis(PadAxis::RIGHT_Y, -0.2f);
  world.Frames(30);
  EXPECT_EQ(Arm().remainingBulletCount, Arm().clipCount);
  Input().SetPadAxis(PadAxis::RIGHT_X, 0.f);
  Input().SetPadAxis(PadAxis::RIGHT_Y, -0.3f);  // straight down, just out of it
  world.Frames(30);
  EXPECT_LT(Arm().remainingBulletCount, Arm().clipCount);
  Input().SetPadAxis(PadAxis::RIGHT_Y, 0.f);
  world.Frames(1);
  EXPECT_EQ(Arm().joyStick->Direction().SqrMagnitude(), 0.f);
}

TEST_F(PadControlsTest, ButtonsJumpReloadAndStartPausesAndResumes) {
  StartLevel();
  Plug();
  const float ground = StickmanController::Instance->transform->Position().y;
  Input().PadButtonDown(PadButton::SOUTH);
  float peak = ground;
  for (int i = 0; i < 40; ++i) {
    world.Frames(1);
    peak = std::max(peak, StickmanController::Instance->transform->Position().y);
  }
  Input().PadButtonUp(PadButton::SOUTH);
  EXPECT_GT(peak, ground + 0.3f) << "A jumps";
  world.Seconds(1.f);

  // Fires first, so that the clip is short of bullets when the reload is asked for.
  Input().SetPadAxis(PadAxis::RIGHT_X, 1.f);
  world.Frames(20);
  Input().SetPadAxis(PadAxis::RIGHT_X, 0.f);
  world.Frames(1);
  ASSERT_LT(Arm().remainingBulletCount, Arm().clipCount);
  PressPad(PadButton::WEST);
  EXPECT_TRUE(Arm().isReloading) << "X reloads";

  PressPad(PadButton::START);
  EXPECT_TRUE(Paused());
  PressPad(PadButton::START);
  EXPECT_FALSE(Paused());
}

}  // namespace
