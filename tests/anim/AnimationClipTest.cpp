#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;

// An animator keeps the key where each curve last was; wherever the time goes next (on, back, past
// either end, onto two keys at one time) the value must be the curve's.
TEST(AnimationCurveTest, ARememberedKeyFollowsTheTimeAnywhere) {
  const std::vector<engine::Keyframe> keys{{0.f, 0.f}, {0.5f, 10.f}, {0.5f, 30.f}, {0.8f, -5.f}, {1.f, 0.f}};
  const AnimationCurve linear(keys), stepped(keys, true);
  struct Case {
    float time, linear, stepped;
  };
  const Case cases[] = {{0.1f, 2.f, 0.f},       {0.2f, 4.f, 0.f},        {0.5f, 30.f, 30.f},
                        {0.6f, 18.3333f, 30.f}, {0.3f, 6.f, 0.f},        {0.99f, -0.25f, -5.f},
                        {1.5f, 0.f, 0.f},       {0.25f, 5.f, 0.f},       {-1.f, 0.f, 0.f},
                        {0.8f, -5.f, -5.f},     {0.79f, -3.8333f, 30.f}, {0.05f, 1.f, 0.f},
                        {0.f, 0.f, 0.f},        {1.f, 0.f, 0.f}};
  int linearKey = 99, steppedKey = 99;  // stale keys, as from another curve
  for (const Case& c : cases) {
    EXPECT_NEAR(linear.Evaluate(c.time, linearKey), c.linear, 1e-3f) << c.time;
    EXPECT_NEAR(stepped.Evaluate(c.time, steppedKey), c.stepped, 1e-3f) << c.time;
    EXPECT_NEAR(linear.Evaluate(c.time), c.linear, 1e-3f) << c.time;
  }
}

// Two keys at the first time: at that time the first one holds, past it the later one leads on,
// whichever key the search starts from.
TEST(AnimationCurveTest, KeysSharingTheFirstTimeGiveWayAfterIt) {
  const AnimationCurve curve({{0.f, 5.f}, {0.f, 10.f}, {1.f, 20.f}});
  for (int start : {-1, 0, 1, 2, 3}) {
    int key = start;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.f, key), 5.f) << start;
    key = start;
    EXPECT_NEAR(curve.Evaluate(0.5f, key), 15.f, 1e-4f) << start;
  }
  int key = 2;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.f, key), 5.f);  // back from a later segment
}

TEST(AnimationClipTest, TheLengthFollowsTheKeysUntilOneIsSet) {
  AnimationClip clip("Swing");
  EXPECT_FLOAT_EQ(clip.Length(), 1.f / 60.f);
  clip.AddRotation("arm", {{0.f, 0.f}, {0.5f, 90.f}});
  EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
  clip.AddPosition("arm", {{0.f, {}}, {2.f, {1.f, 0.f}}});
  EXPECT_FLOAT_EQ(clip.Length(), 2.f);
  clip.SetLength(0.25f);
  clip.AddRotation("hand", {{0.f, 0.f}, {3.f, 90.f}});
  EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
  clip.SetLength(-1.f);
  EXPECT_FLOAT_EQ(clip.Length(), 3.f);
}

}  // namespace
