// Firing by the aiming joystick: the cadence of the guns, the dead zone, and shots that fly where
// the stick points.

#include <cmath>

#include "GunFixture.h"

namespace {

using engine::Vector2;

constexpr double FRAME = 1.0 / 60.0;

class GunShooting : public GunFixture {};

TEST_F(GunShooting, FiresAtTheCadenceOfTheGunInHand) {
  const struct {
    const char* gun;
    double minGap;
    double maxGap;
    int shotsInTwoSeconds;
  } cases[] = {
      // A shot lasts 0.3 s; the next starts a frame after it ended.
      {"gun1", 0.3 + FRAME, 0.3 + 2 * FRAME, 7},
      // The shot lasts 0.267 s but the cool-down holds the next one for 0.8 s.
      {"gun4", 0.8, 0.8 + FRAME, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    StartLevel({c.gun});
    const int full = BulletsLeft();
    Aim({1.f, 0.f});
    ASSERT_EQ(BulletsLeft(), full - 1) << "the first shot leaves as the finger goes down";
    std::vector<double> shots{world.Engine().time.time};
    for (double t : ShotTimesDuring(2.f - 1e-3f)) shots.push_back(t);
    EXPECT_EQ(static_cast<int>(shots.size()), c.shotsInTwoSeconds);
    for (std::size_t i = 1; i < shots.size(); ++i) {
      const double gap = shots[i] - shots[i - 1];
      EXPECT_GE(gap, c.minGap - 1e-4) << "shot " << i;
      EXPECT_LE(gap, c.maxGap + 1e-4) << "shot " << i;
    }
    LetGo();
  }
}

TEST_F(GunShooting, InsideTheDeadZoneTheArmRestsWithTheBody) {
  StartLevel();
  for (const Vector2 stick : {Vector2{0.2f, 0.2f}, Vector2{-0.29f, 0.29f}, Vector2{0.25f, -0.1f}}) {
    SCOPED_TRACE(stick.x);
    Aim(stick);
    world.Seconds(0.5f);
    EXPECT_EQ(Magazine(), "15/15");
    EXPECT_FALSE(Shown("Aim"));
    const engine::Vector3 rest = Find("GunArmRest")->transform->Position();
    EXPECT_NEAR(arm->transform->Position().x, rest.x, 1e-3f);
    EXPECT_NEAR(arm->transform->Position().y, rest.y, 1e-3f);
  }
}

TEST_F(GunShooting, ShotsFlyWhereTheStickPoints) {
  const struct {
    Vector2 stick;
    float heading;    // degrees, counter-clockwise from the right
    float armScaleX;  // mirrored when aiming to the left
    bool backOfHead;  // aiming behind the stickman, who faces right
  } cases[] = {
      {{1.f, 0.f}, 0.f, 1.f, false},
      {{0.f, 1.f}, 90.f, 1.f, false},
      {{-1.f, 0.f}, 180.f, -1.f, true},
      {{0.6f, -0.8f}, -53.130f, 1.f, false},
      {{-0.6f, -0.8f}, -126.870f, -1.f, true},
      {{0.f, -0.3f}, -90.f, 1.f, false},  // the edge of the dead zone, straight down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    StartLevel();
    Aim(c.stick);
    ASSERT_EQ(Stick().Direction(), c.stick);
    ASSERT_EQ(Magazine(), "14/15");
    const std::vector<engine::GameObject*> bullets = InFlight("small bullet 1");
    ASSERT_EQ(bullets.size(), 1u);
    engine::Transform* bullet = bullets[0]->transform;
    EXPECT_NEAR(engine::WrapAngle(bullet->WorldAngleZ() - c.heading), 0.f, 1e-3f);
    const engine::Vector3 from = bullet->Position();
    world.Frames(3);
    const engine::Vector3 moved = (bullet->Position() - from).Normalized();
    EXPECT_NEAR(moved.x, std::cos(c.heading * engine::DEG_TO_RAD), 1e-3f);
    EXPECT_NEAR(moved.y, std::sin(c.heading * engine::DEG_TO_RAD), 1e-3f);
    EXPECT_EQ(arm->transform->LocalScale().x, c.armScaleX);
    EXPECT_EQ(arm->backHead->ActiveSelf(), c.backOfHead);
    EXPECT_EQ(arm->head->ActiveSelf(), !c.backOfHead);
    LetGo();
  }
}

}  // namespace
