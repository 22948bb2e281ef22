/*
 * Drives the stickman by move and jump requests, runs the world for a number of frames or seconds,
 * and reads back his position, flags, facing and animation state. A direction stays held until it
 * is released, so each step of a test builds on what the step before left behind. The limits of
 * the scene are tested with parameters, once for a map level and once for the home, while the
 * other tests play the default map level.
 */
#include <ostream>

#include "StickmanFixture.h"

namespace {

using engine::Vector3;

class StickmanMovementTest : public StickmanFixture {
 protected:
  float X() const { return stickman->transform->Position().x; }
  // Moves him along x and keeps his height, so that he is neither lifted off the ground nor pushed
  // into it.
  void PlaceAt(float x) {
    Vector3 p = stickman->transform->Position();
    p.x = x;
    stickman->transform->SetPosition(p);
  }
};

// One scene with what is expected there: he may walk from -limit to limit, and the jump force also
// depends on the scene.
struct LimitCase {
  int mapLevel;
  float limit;
  float jumpForce;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << "map level " << c.mapLevel; }

class StickmanLimitTest : public StickmanMovementTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StickmanLimitTest, WalksUpToTheLimitsOfHisSceneAndTurnsBack) {
  const LimitCase c = GetParam();
  StartScene(c.mapLevel);
  EXPECT_FLOAT_EQ(stickman->jumpForce, c.jumpForce);
  PlaceAt(-c.limit);
  stickman->SetMove("left", true);
  world.Frames(20);
  EXPECT_FLOAT_EQ(X(), -c.limit) << "walking left at the left limit does nothing";
  EXPECT_LT(stickman->transform->LocalScale().x, 0.f) << "but he turns left";

  stickman->SetMove("left", false);
  stickman->SetMove("right", true);
  world.Frames(20);
  EXPECT_GT(X(), -c.limit) << "turning right moves again";
  EXPECT_GT(stickman->transform->LocalScale().x, 0.f);

  // The right button is still held from the step before, so he pushes against the right limit for
  // these 20 frames.
  PlaceAt(c.limit);
  world.Frames(20);
  EXPECT_FLOAT_EQ(X(), c.limit);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StickmanLimitTest,
                         ::testing::Values(LimitCase{StickmanFixture::LEVEL, 10.5f, 6.4f},
                                           LimitCase{0, 14.5f, 30.f}));

TEST_F(StickmanMovementTest, WalksAtHisSpeedAndStopsWhenTheButtonIsLetGo) {
  StartScene();
  ASSERT_GT(stickman->speed, 0.f);
  stickman->SetMove("right", true);
  world.Seconds(1.f);
  // The tolerance is the way he walks in 1/30 s, two frames, which covers a start or stop that
  // falls a frame off.
  EXPECT_NEAR(X(), stickman->speed, stickman->speed / 30.f);
  EXPECT_TRUE(stickman->isRunning);
  EXPECT_TRUE(stickman->animator->GetBool("isRunning"));

  stickman->SetMove("right", false);
  // One frame lets the release take effect before the resting position is noted.
  world.Frames(1);
  const float stopped = X();
  world.Frames(10);
  EXPECT_FLOAT_EQ(X(), stopped);
  EXPECT_FALSE(stickman->animator->GetBool("isRunning"));
}

TEST_F(StickmanMovementTest, BothButtonsHeldRunLeftWithTheBarsStillReadable) {
  StartScene();
  stickman->SetMove("right", true);
  stickman->SetMove("left", true);
  world.Frames(30);
  EXPECT_FALSE(stickman->isFacingRight);
  EXPECT_TRUE(stickman->isRunning);
  EXPECT_LT(X(), 0.f);
  EXPECT_LT(stickman->transform->LocalScale().x, 0.f);
  // Turning left mirrors the body with a negative x scale. The canvas takes a negative x scale as
  // well, and the two signs cancel, so the bars and texts are not drawn mirrored.
  EXPECT_FLOAT_EQ(stickman->canvas->LocalScale().x, -0.03f);
  // Releasing a direction that does not exist is harmless, and StopMoving then clears both held
  // directions at once.
  stickman->SetMove("sideways", false);
  stickman->StopMoving();
  EXPECT_FALSE(stickman->isMovingLeft);
  EXPECT_FALSE(stickman->isMovingRight);
}

TEST_F(StickmanMovementTest, ADoubleTapJumpsOnceAfterTheCrouchAndTheLandingRaisesSmoke) {
  StartScene();
  world.Seconds(0.5f);  // settled on the ground
  const float standingY = stickman->transform->Position().y;
  stickman->SetJump(true);
  world.Frames(6);  // 0.1 s: still crouching
  EXPECT_TRUE(stickman->isJumping);
  EXPECT_FALSE(stickman->canMove);
  EXPECT_TRUE(stickman->shadow->ActiveSelf());
  // The push comes after the crouch, so at 0.1 s he is already jumping and cannot move, yet has
  // not left the ground.
  EXPECT_NEAR(stickman->transform->Position().y, standingY, 1e-3f);

  world.Seconds(0.2f);  // past the take-off
  EXPECT_TRUE(stickman->canMove);
  EXPECT_FALSE(stickman->isGround);
  EXPECT_FALSE(stickman->shadow->ActiveSelf());
  EXPECT_GT(stickman->transform->Position().y, standingY + 0.3f);

  world.Seconds(2.f);
  EXPECT_TRUE(stickman->isGround);
  EXPECT_FALSE(stickman->isJumping);
  EXPECT_FALSE(stickman->isButtonDoubleClicked);
  EXPECT_TRUE(stickman->shadow->ActiveSelf());
  EXPECT_NEAR(stickman->transform->Position().y, standingY, 0.02f);
  const auto smoke = SpawnsOf("Smoke");
  // One landing, one puff: settling on the ground after the start must not raise smoke of its own.
  ASSERT_EQ(smoke.size(), 1u);
  world.Seconds(1.f);
  EXPECT_NEAR(stickman->transform->Position().y, standingY, 0.02f) << "one double tap, one jump";
}

TEST_F(StickmanMovementTest, TheBodyAnimatesWhatHeDoes) {
  StartScene();
  engine::Animator& animator = *stickman->animator;
  world.Seconds(0.5f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  stickman->SetMove("right", true);
  // 12 frames, 0.2 s, give the animator time to pass through the transition before the state is
  // read; the same holds for the jump below.
  world.Frames(12);
  EXPECT_EQ(animator.GetCurrentStateName(), "Run");
  stickman->SetMove("right", false);
  stickman->SetJump(true);
  world.Frames(12);
  EXPECT_EQ(animator.GetCurrentStateName(), "Jump");
  world.Seconds(2.f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  // 1000 is far above his health, so a single hit kills him.
  stickman->TakeDamage(1000.f, {});
  world.Seconds(1.f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Dead");
  EXPECT_NEAR(stickman->stickman->transform->LocalEulerAngles().z, 90.f, 1e-3f) << "lying on his back";
}

}  // namespace
