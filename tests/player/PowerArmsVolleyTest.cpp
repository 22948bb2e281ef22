// The power arms: on their own for 5 s, a power bullet from each arm every 0.15 s, the forward
// arm's along its muzzle and the backward arm's turned by 180 degrees, whichever way he faces.

#include "GunFixture.h"
#include "player/PowerArmsController.h"

namespace {

class PowerArmsVolley : public GunFixture {
 protected:
  // Runs frames until a volley leaves and gives its bullets.
  std::vector<engine::GameObject*> NextVolley() {
    std::vector<engine::GameObject*> before = InFlight("power bullet");
    for (int frame = 0; frame < 30; ++frame) {
      world.Frames(1);
      std::vector<engine::GameObject*> fresh;
      for (engine::GameObject* bullet : InFlight("power bullet")) {
        if (std::find(before.begin(), before.end(), bullet) == before.end()) fresh.push_back(bullet);
      }
      if (!fresh.empty()) return fresh;
    }
    return {};
  }
};

TEST_F(PowerArmsVolley, OneArmFiresForwardAndTheOtherBackward) {
  for (const bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight);
    StartLevel();
    if (!facingRight) Tap("Btn-MoveLeft");
    ASSERT_EQ(stickman->transform->LocalScale().x >= 0.f, facingRight);
    TapWhenReady("Btn-Power");
    ASSERT_NE(PowerArmsController::Instance, nullptr);
    const PowerArmsController& arms = *PowerArmsController::Instance;
    const float forward = facingRight ? 1.f : -1.f;

    for (int volley = 0; volley < 3; ++volley) {
      const std::vector<engine::GameObject*> bullets = NextVolley();
      ASSERT_EQ(bullets.size(), 2u);
      for (engine::GameObject* bullet : bullets) {
        const engine::Vector3 at = bullet->transform->Position();
        const bool fromFront = engine::Vector3::Distance(at, arms.leftGunShootPos->Position()) <
                               engine::Vector3::Distance(at, arms.rightGunShootPos->Position());
        // The front arm's muzzle points ahead of him and the back arm's behind.
        const float heading = bullet->transform->Right().x * forward;
        EXPECT_GT(fromFront ? heading : -heading, 0.9f);
        const engine::Transform* muzzle = fromFront ? arms.leftGunShootPos : arms.rightGunShootPos;
        const float turn = fromFront == facingRight ? 0.f : 180.f;
        EXPECT_NEAR(engine::WrapAngle(bullet->transform->WorldAngleZ() - muzzle->WorldAngleZ() - turn), 0.f,
                    3.f);
      }
    }
  }
}

TEST_F(PowerArmsVolley, FiresEveryFifteenHundredthsForFiveSeconds) {
  StartLevel();
  TapWhenReady("Btn-Power");
  int volleys = 0;
  const double start = world.Engine().time.time;
  while (world.Engine().time.time < start + 4.9) {
    if (!NextVolley().empty()) ++volleys;
  }
  // One at the start, then every 0.15 s plus at most a frame.
  EXPECT_GE(volleys, 29);
  EXPECT_LE(volleys, 33);
  world.Seconds(0.2f);
  EXPECT_FALSE(Shown("Power Arms"));
  EXPECT_TRUE(NextVolley().empty());
  EXPECT_EQ(Magazine(), "15/15");
}

}  // namespace
