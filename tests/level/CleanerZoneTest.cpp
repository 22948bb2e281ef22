// Shots leave the field where the view ends: a zombie the player can see is hit by a shot aimed at
// it, one standing beyond the view's edge is not.

#include <ostream>

#include "LevelFixture.h"
#include "engine/input/Input.h"

namespace {

struct Target {
  float x;  // where the zombie stands, the stickman at 0 facing it
  bool hit;
  friend std::ostream& operator<<(std::ostream& out, const Target& t) { return out << "a zombie at " << t.x; }
};

class CleanerZones : public LevelFixture, public testing::WithParamInterface<Target> {
 protected:
  static constexpr int AIM_FINGER = 3;

  // A finger holds the aiming joystick pushed fully towards direction for the seconds.
  void HoldAim(engine::Vector2 direction, float seconds) {
    const engine::Rect r =
        world.Scene().Find("AimJoystick")->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input& input = world.Engine().input;
    input.TouchDown(AIM_FINGER, middle);
    world.Frames(1);
    const engine::Vector2 pushed{middle.x + r.width * 0.5f * direction.x,
                                 middle.y - r.height * 0.5f * direction.y};
    input.TouchMove(AIM_FINGER, pushed);
    world.Seconds(seconds);
    input.TouchUp(AIM_FINGER, pushed);
    world.Frames(1);
  }
};

TEST_P(CleanerZones, AShotHitsAZombieInTheViewButNotOneBeyondItsEdge) {
  const Target target = GetParam();
  content::LevelDef def = Level(3, {1});
  def.waves[0].enemies[0].x = target.x + 2.f;
  Start(def);
  UntilWave(0);
  auto* zombie = Wave(0)->transform->GetChild(0)->gameObject->GetComponent<ZombieController>();
  ASSERT_TRUE(RunUntil([&] { return zombie->transform->Position().x <= target.x; }, 10.f));
  zombie->stats.speed = 0.f;  // it stops there
  world.Frames(10);
  ASSERT_NEAR(zombie->transform->Position().x, target.x, 0.1f);
  ASSERT_TRUE(Stickman().isFacingRight);
  HoldAim({1.f, 0.f}, 1.5f);
  EXPECT_EQ(zombie->hitCount > 0, target.hit) << "the stickman at x " << Stickman().transform->Position().x;
}

INSTANTIATE_TEST_SUITE_P(Targets, CleanerZones, testing::Values(Target{8.f, true}, Target{11.5f, false}),
                         [](const testing::TestParamInfo<Target>& param) {
                           return param.param.hit ? "InTheView" : "BeyondTheView";
                         });

}  // namespace
