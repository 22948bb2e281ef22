// Zombies on the move: chasing, striking within reach, parachuting in, flying, and never pushed
// while falling or flying.

#include <cmath>
#include <ostream>
#include <string>

#include "EnemyFixture.h"
#include "enemies/ZombieWeaponController.h"
#include "engine/core/Transform.h"

namespace {

using content::ZombieKindDef;

// Sets up a level whose stickman neither dodges nor defends, so a strike's damage number is the
// same on each run and tests can compare it exactly.
class ZombieMovement : public EnemyFixture {
 protected:
  void SetUp() override {
    StartLevel();
    // Every strike lands in full.
    stickman->dodgeBonus = 0.f;
    stickman->defense = 0.f;
  }
  // Distances are taken from where he stands now, so the tests don't depend on where the level
  // puts him.
  float StickmanX() const { return stickman->transform->Position().x; }
};

TEST_F(ZombieMovement, AWalkerChasesTheStickmanFacingHimWithItsBarReadable) {
  ZombieController* zombie = Zombie("Zombie1", 4.f);
  world.Seconds(1.f);
  // Zombie1 walks one unit a second, so from 4 it is near 3 after the first second.
  EXPECT_NEAR(zombie->transform->Position().x, 4.f - 1.f, 0.05f);
  EXPECT_LT(zombie->transform->LocalScale().x, 0.f);
  // The zombie turns by flipping the sign of its x scale, which its children inherit. The canvas
  // has to cancel that flip, or the bar would show mirrored.
  EXPECT_GT(zombie->canvas->LossyScale().x, 0.f);
  EXPECT_EQ(AnimatorOf(zombie)->GetCurrentStateName(), "Run");

  // With the stickman behind it, it turns round.
  stickman->rigidBody->SetPosition({8.f, -0.2f});
  world.Seconds(0.5f);
  EXPECT_GT(zombie->transform->LocalScale().x, 0.f);
  EXPECT_GT(zombie->canvas->LossyScale().x, 0.f);
  // It starts this half second near 3. Had it kept walking left it would be near 2.5, so a bound
  // of 2.9 fails unless it turned.
  EXPECT_GT(zombie->transform->Position().x, 3.f - 0.5f + 0.4f);
}

TEST_F(ZombieMovement, WithinReachItStopsAndEachStrikeHurtsTheStickmanOnce) {
  ZombieController* zombie = Zombie("Zombie1", StickmanX() + 2.f);
  // What the stickman shows of each hit he takes.
  auto hits = [this] { return SpawnsOf("TextDamage"); };
  // Stepping one frame at a time stops the world on the frame of the first hit, so the positions
  // read below are those of the strike. The cap of 180 frames, three seconds, ends the loop if
  // none lands.
  for (int frame = 0; frame < 180 && hits().empty(); ++frame) world.Frames(1);
  ASSERT_EQ(hits().size(), 1u) << "no strike landed";
  EXPECT_EQ(hits()[0].text, "8");
  // It started 2 units away, so this shows it closed in to its reach of 0.95 before striking. The
  // extra 0.001 absorbs rounding.
  EXPECT_LE(std::fabs(zombie->transform->Position().x - StickmanX()), 0.95f + 1e-3f);
  ASSERT_EQ(SpawnsOf("Hit_A").size(), 1u);
  const engine::Vector3 hit = SpawnsOf("Hit_A")[0].position;
  EXPECT_NEAR(hit.x, StickmanX(), 0.35f + 1e-3f);  // on his box

  // Its arm stays in him for the rest of the strike, and the pause follows: still one hit.
  world.Seconds(1.2f);
  EXPECT_EQ(hits().size(), 1u);
  world.Seconds(2.f);
  // The second hit comes more than 1.2 and at most 3.2 seconds after the first, and a third must
  // not fit into that time.
  ASSERT_EQ(hits().size(), 2u);
  EXPECT_EQ(hits()[1].text, "8");
}

TEST_F(ZombieMovement, AWeaponMarkedAsBodyNeverHurts) {
  ZombieController* zombie = Zombie("Zombie1", StickmanX() + 2.f);
  zombie->gameObject->GetComponentInChildren<ZombieWeaponController>(true)->isBody = true;
  // From the same start the zombie in the test above lands a strike within three seconds, so four
  // quiet seconds come from the flag and not from the distance.
  world.Seconds(4.f);
  EXPECT_EQ(stickman->GetHealth(), stickman->GetStartHealth());
  EXPECT_TRUE(SpawnsOf("TextDamage").empty());
  EXPECT_TRUE(SpawnsOf("Hit_A").empty());
}

struct ReachCase {
  const char* name;
  float beyondReach;  // distance to the stickman minus attackDistance
  bool machine;
  bool canRun;
  bool canAttack;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure in
// place of its raw bytes.
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class ZombieReach : public ZombieMovement, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ZombieReach, TheWarMachineIsReachedFrom037Further) {
  const ReachCase& c = GetParam();
  ZombieController* zombie = Zombie("Zombie1", 6.f);
  // The distance is built from the zombie's own stats, so the cases hold if its reach is retuned.
  // No frame runs after this, so nothing moves before the questions below.
  zombie->transform->SetPosition(
      {StickmanX() + zombie->stats.attackDistance + c.beyondReach, GROUND_TOP, 0.f});
  stickman->isTransformedToMachine = c.machine;
  EXPECT_EQ(zombie->CanRun(), c.canRun);
  EXPECT_EQ(zombie->CanAttack(), c.canAttack);
}

// Each pair brackets one limit: -0.01 and 0.02 the plain reach, 0.36 and 0.38 the reach against
// the machine, which is 0.37 longer. In all four cases the zombie can do exactly one of running
// and attacking.
INSTANTIATE_TEST_SUITE_P(Distances, ZombieReach,
                         ::testing::Values(ReachCase{"InReach", -0.01f, false, false, true},
                                           ReachCase{"JustOutOfReach", 0.02f, false, true, false},
                                           ReachCase{"MachineReach", 0.36f, true, false, true},
                                           ReachCase{"BeyondMachineReach", 0.38f, true, true, false}),
                         [](const ::testing::TestParamInfo<ReachCase>& c) {
                           // GoogleTest adds this to the test's name, so it must be unique in the
                           // suite and hold only letters, digits and underscores.
                           return std::string(c.param.name);
                         });

TEST_F(ZombieMovement, NoStrikeStartsOnADeadStickman) {
  ZombieController* zombie = Zombie("Zombie1", 6.f);
  // Half a unit is well inside the reach, so distance is not what keeps it from attacking.
  zombie->transform->SetPosition({StickmanX() + 0.5f, GROUND_TOP, 0.f});
  stickman->isDead = true;
  EXPECT_FALSE(zombie->CanAttack());
  EXPECT_FALSE(zombie->CanRun());
}

TEST_F(ZombieMovement, AParachutistDriftsDownAndLandsToChase) {
  ZombieController* zombie = Zombie("Zombie4", 3.f, 4.f);
  world.Seconds(1.f);
  // Under the parachute it sinks at a steady 1.6 units a second, from 4 to 2.4, and does not move
  // sideways yet.
  EXPECT_NEAR(zombie->transform->Position().y, 4.f - 1.6f, 0.06f);
  EXPECT_NEAR(zombie->transform->Position().x, 3.f, 1e-4f);
  EXPECT_TRUE(zombie->parachute->ActiveSelf());
  EXPECT_FALSE(zombie->shadow->ActiveSelf());
  EXPECT_EQ(AnimatorOf(zombie)->GetCurrentStateName(), "Fall");

  // Three more seconds cover the rest of the descent and leave time to walk over half a unit
  // towards the stickman.
  world.Seconds(3.f);
  EXPECT_FALSE(zombie->isFalling);
  EXPECT_FALSE(zombie->parachute->ActiveSelf());
  EXPECT_TRUE(zombie->shadow->ActiveSelf());
  EXPECT_EQ(BodyOf(zombie)->GravityScale(), 1.f);
  EXPECT_LT(zombie->transform->Position().x, 3.f - 0.5f);
}

TEST_F(ZombieMovement, AParachutistShotInMidAirLosesItsParachuteAndDrops) {
  ZombieController* zombie = Zombie("Zombie4", 3.f, 4.f);
  zombie->TakeDamage(1000.f, DAMAGE_TYPE::NORMAL, {3.f, 4.f, 0.f});
  // No frame has run since the hit, so the parachute has to go and the gravity has to change
  // inside TakeDamage itself.
  EXPECT_FALSE(zombie->isFalling);
  EXPECT_FALSE(zombie->parachute->ActiveSelf());
  EXPECT_FLOAT_EQ(BodyOf(zombie)->GravityScale(), 0.7f);
  world.Seconds(0.5f);
  EXPECT_LT(zombie->transform->Position().y, 4.f - 0.3f);
}

TEST_F(ZombieMovement, AFlierBobsAboutItsStartHeight) {
  ZombieController* zombie = Zombie("Zombie3-Flying", 6.f, 0.1f);
  float low = 0.1f, high = 0.1f;
  for (int i = 0; i < 300; ++i) {
    // The extremes are sampled on each frame, since the turning points of the bob can fall on any
    // of them. The 300 frames last five seconds.
    world.Frames(1);
    low = std::min(low, zombie->transform->Position().y);
    high = std::max(high, zombie->transform->Position().y);
  }
  // The bob reaches 0.6 either side of the start height: up to 0.7 and down to -0.5.
  EXPECT_NEAR(high, 0.1f + 0.6f, 0.05f);
  EXPECT_NEAR(low, 0.1f - 0.6f, 0.05f);
  EXPECT_LT(zombie->transform->Position().x, 6.f - 3.f);
}

struct PushCase {
  const char* name;
  const char* kind;
  float y;  // where it is hit, in mid-air
  DAMAGE_TYPE type;
  float damage;
};
void PrintTo(const PushCase& c, std::ostream* out) { *out << c.name; }

class NeverPushed : public ZombieMovement, public ::testing::WithParamInterface<PushCase> {};

TEST_P(NeverPushed, FallingAndFlyingZombiesAreNeverPushed) {
  const PushCase& c = GetParam();
  ZombieController* zombie = Zombie(c.kind, 3.f, c.y);
  // Draws that would push a walker: the death animation first where a kind has two.
  const bool twoDeaths = std::string(c.kind) == "Zombie4";
  // The predicate takes its draws in the order the hit does: Zombie4 spends one on its death
  // animation, so its second must be at most 0.5, while the others need that of their first.
  // Without this, a zombie that stayed put might just have drawn no push.
  SeedWhere([twoDeaths](engine::Random& r) {
    if (twoDeaths) r.Value();
    return r.Value() <= 0.5f;
  });
  zombie->TakeDamage(c.damage, c.type, {3.f, c.y, 0.f});
  // Three frames contain fixed physics steps, so a push given by the hit would show in the
  // velocity.
  world.Frames(3);
  EXPECT_NEAR(BodyOf(zombie)->Velocity().x, 0.f, 1e-4f);
  // Falling is allowed, so only an upward speed counts as a push here.
  EXPECT_LE(BodyOf(zombie)->Velocity().y, 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NeverPushed,
    ::testing::Values(PushCase{"ParachutistShotDead", "Zombie4", 4.f, DAMAGE_TYPE::NORMAL, 1000.f},
                      PushCase{"ParachutistBlownAt", "Zombie4", 4.f, DAMAGE_TYPE::EXPLOSION, 10.f},
                      PushCase{"FlierShotDead", "Zombie3-Flying", 0.2f, DAMAGE_TYPE::NORMAL, 1000.f},
                      PushCase{"FlierBlownAt", "Zombie5-Flying", 0.2f, DAMAGE_TYPE::EXPLOSION, 10.f}),
    [](const ::testing::TestParamInfo<PushCase>& c) { return std::string(c.param.name); });

TEST_F(ZombieMovement, AFlierKilledDropsOutOfTheAir) {
  ZombieController* zombie = Zombie("Zombie5-Flying", 3.f, 0.2f);
  zombie->TakeDamage(1000.f, DAMAGE_TYPE::CRITICAL, {3.f, 0.2f, 0.f});
  world.Seconds(1.f);
  // The limit is tied to the ground and not to the start height, because a living flier's bob also
  // dips below where it began.
  EXPECT_LT(zombie->transform->Position().y, GROUND_TOP + 0.2f);
}

}  // namespace
