/*
 * Drives the stickman by its move buttons and by keys, and judges the outcome by its position and
 * facing. Each test starts a level, reads a resting X or Y, sends presses, runs frames and
 * compares with that reading. The parameterised fixture varies the buttons and the timing of two
 * taps to tell which pairs make a jump.
 */
#include <algorithm>
#include <ostream>

#include "weapons/AbilityFixture.h"

namespace {

class ButtonMovementTest : public AbilityFixture {
 protected:
  float Y() const { return Stickman().transform->Position().y; }
  float X() const { return Stickman().transform->Position().x; }
  // The highest the stickman gets over the next second.
  float PeakOverNextSecond() {
    // Starting from the current height means the result is never below it. The loop moves the
    // world on by 60 frames, so a second call would measure the following second.
    float peak = Y();
    for (int i = 0; i < 60; ++i) {
      world.Frames(1);
      peak = std::max(peak, Y());
    }
    return peak;
  }
};

struct TapCase {
  const char* name;
  bool firstRight;
  bool secondRight;
  int framesApart;  // between the two presses, at 60 frames a second
  bool jumps;
};
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class ButtonDoubleTapTest : public ButtonMovementTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ButtonDoubleTapTest, TwoQuickTapsOnOneButtonJump) {
  const TapCase c = GetParam();
  StartLevel();
  const float standing = Y();
  engine::Button* first = c.firstRight ? controls.btnMoveRight : controls.btnMoveLeft;
  engine::Button* second = c.secondRight ? controls.btnMoveRight : controls.btnMoveLeft;
  Press(first);
  Release(first);
  // The first press and release take up two frames of the gap, so 12 frames apart leaves 10 to
  // wait; framesApart must not be below 2.
  world.Frames(c.framesApart - 2);
  Press(second);
  Release(second);
  EXPECT_EQ(PeakOverNextSecond() > standing + 0.3f, c.jumps);
}

// A gap of 12 frames is 0.2 seconds and jumps, while 18 is 0.3 seconds and comes too late.
// LeftThenRight keeps the quick gap, so only the change of button can stop its jump.
INSTANTIATE_TEST_SUITE_P(Taps, ButtonDoubleTapTest,
                         ::testing::Values(TapCase{"RightTwiceAFifthApart", true, true, 12, true},
                                           TapCase{"LeftTwiceAFifthApart", false, false, 12, true},
                                           TapCase{"RightTwiceThreeTenthsApart", true, true, 18, false},
                                           TapCase{"LeftThenRight", false, true, 12, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonMovementTest, HoldingAButtonWalksThatWayUntilItIsLetGo) {
  StartLevel();
  const float start = X();
  Press(controls.btnMoveLeft);
  world.Seconds(0.5f);
  EXPECT_LT(X(), start - 0.5f);
  EXPECT_FALSE(Stickman().isFacingRight);
  Release(controls.btnMoveLeft);
  const float stopped = X();
  world.Seconds(0.3f);
  EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(ButtonMovementTest, KeysPressTheMovementButtons) {
  StartLevel();
  const float start = X();
  Key(engine::Key::D, true);
  world.Seconds(0.5f);
  EXPECT_GT(X(), start + 0.5f) << "D holds the right button";
  Key(engine::Key::D, false);
  const float stopped = X();
  world.Seconds(0.3f);
  EXPECT_FLOAT_EQ(X(), stopped);

  const float standing = Y();
  Key(engine::Key::SPACE, true);
  Key(engine::Key::SPACE, false);
  EXPECT_GT(PeakOverNextSecond(), standing + 0.3f) << "Space taps the facing button twice";
  EXPECT_NEAR(X(), stopped, 0.05f) << "a jump on the spot";
}

}  // namespace
