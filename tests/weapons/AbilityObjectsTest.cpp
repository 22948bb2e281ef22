/*
 * Uses the abilities through the level's on-screen buttons and checks the pooled objects they
 * bring into play, with one explosion spawned straight from its pool. SetUp unlocks the abilities
 * and StartLevel saves the record, so a test that changes the record must do so before that call.
 * Each equipment pool holds a single object, which is why a pointer taken with Pooled before a tap
 * still names the object the tap brings out.
 */
#include <ostream>

#include "AbilityFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "player/SUVController.h"
#include "player/WheelController.h"
#include "weapons/ExplosionController.h"
#include "weapons/MineController.h"

namespace {

using engine::Vector3;

class AbilityObjectsTest : public AbilityFixture {
 protected:
  void SetUp() override { UnlockAbilities(); }
  void Refill() {
    Stickman().magic = Stickman().startMagic;
    Stickman().ReduceMagicPoint(0.f);
  }
  void Face(bool right) {
    engine::Button* button = right ? controls.btnMoveRight : controls.btnMoveLeft;
    Press(button);
    Release(button);
  }
  engine::Rigidbody2D* BodyOf(engine::GameObject* object) const {
    return object->GetComponent<engine::Rigidbody2D>();
  }
};

class AbilityGrenadeTest : public AbilityObjectsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AbilityGrenadeTest, FliesAndSpinsTheWayTheStickmanFacesEveryThrowOfTheSameGrenade) {
  const bool right = GetParam();
  // Mirrors the checks for a left throw: a shift of -0.8 times -1 is 0.8 and passes the 0.5 bound,
  // and a spin of 12 becomes -12 and passes the -10 bound.
  const float way = right ? 1.f : -1.f;
  StartLevel(LEVEL, 0.f);
  engine::GameObject* grenade = Pooled("Grenade");
  // The second round throws the same object again, so a velocity, spin or scale left over from the
  // first would show.
  for (int throwNumber = 0; throwNumber < 2; ++throwNumber) {
    Refill();
    Face(right);
    const float from = Stickman().transform->Position().x;
    Tap(controls.btnGrenade);
    ASSERT_TRUE(grenade->ActiveSelf()) << "throw " << throwNumber;
    world.Seconds(0.3f);
    EXPECT_GT((grenade->transform->Position().x - from) * way, 0.5f) << "throw " << throwNumber;
    EXPECT_LT(BodyOf(grenade)->AngularVelocity() * way, -10.f) << "a throw to the left spins the other way";
    world.Seconds(14.f);  // put away, and the button ready again
    EXPECT_FALSE(grenade->ActiveSelf());
    EXPECT_GT(grenade->transform->LocalScale().x, 0.f) << "put away facing right";
  }
}

INSTANTIATE_TEST_SUITE_P(Facing, AbilityGrenadeTest, ::testing::Values(true, false),
                         [](const auto& test) { return std::string(test.param ? "Right" : "Left"); });

TEST_F(AbilityObjectsTest, AMineTouchingAnEnemyInTheAirExplodesAtOnce) {
  StartLevel(LEVEL, 0.f);
  // The box is 1.4 tall around y 1.2, so it spans 0.5 to 1.9 at the stickman's own x.
  ZombieController* zombie = Zombie({0.f, 1.2f, 0.f});
  auto* mine = Pooled("Mine")->GetComponent<MineController>();
  bool landed = false;
  Press(controls.btnMine);
  // Samples the ground flag before each frame, so a landing is remembered if the mine is still
  // active afterwards. The limit of 30 keeps a mine that never bursts from hanging the test.
  for (int i = 0; i < 30 && mine->gameObject->ActiveSelf(); ++i) {
    landed = landed || mine->IsMineOnGround();
    world.Frames(1);
  }
  EXPECT_FALSE(landed);
  EXPECT_FALSE(mine->gameObject->ActiveSelf());
  world.Seconds(0.1f);
  EXPECT_TRUE(Pooled("MineExplosion")->ActiveSelf());
  EXPECT_EQ(zombie->lastDamageType, DAMAGE_TYPE::EXPLOSION);
  EXPECT_FLOAT_EQ(zombie->lastDamage, Info().GetEquipmentDamage("Mine"));
}

// The walkers of the level data setting it off: AbilitiesOnZombiesTest.
TEST_F(AbilityObjectsTest, AMineLiesOnTheGroundBlinking) {
  StartLevel(LEVEL, 0.f);
  auto* mine = Pooled("Mine")->GetComponent<MineController>();
  Tap(controls.btnMine);
  world.Seconds(1.f);
  ASSERT_TRUE(mine->IsMineOnGround());
  EXPECT_TRUE(Shown(mine->shadow));
  EXPECT_TRUE(mine->animator->IsInState("Lying"));
  EXPECT_NEAR(mine->transform->Position().y, GROUND_TOP, 0.05f);
  // No zombie has been placed, so five more seconds show that lying alone neither sets the mine
  // off nor puts it away.
  world.Seconds(5.f);
  EXPECT_TRUE(mine->gameObject->ActiveSelf());
}

struct EntryCase {
  const char* name;
  float enterAfter;
  bool hurts;
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class AbilityExplosionTest : public AbilityObjectsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AbilityExplosionTest, HurtsAnEnemyEnteringWithinHalfASecondWithTheAbilitysDamage) {
  const EntryCase c = GetParam();
  // Set before StartLevel, which saves the record; level 2 makes the expected damage 50 + 2 × 3 =
  // 56.
  record.abilityLevel["Grenade"] = 2;
  StartLevel(LEVEL, -8.f);
  ZombieController* zombie = Zombie({8.f, 1.f, 0.f});
  engine::GameObject* explosion = effects->SpawnFromPool("GrenadeExplosion", {4.f, 1.f, 0.f}, {});
  ASSERT_NE(explosion, nullptr);
  world.Seconds(c.enterAfter);
  // Moves the zombie from 4 units off to 1 unit from the centre, so it enters the blast late
  // instead of standing in it from the start. Its box then spans x 4.7 to 5.3, and 4.7 is the
  // expected hit position.
  zombie->transform->SetPosition({5.f, 1.f, 0.f});
  world.Seconds(0.1f);
  EXPECT_TRUE(explosion->ActiveSelf()) << "it outlives its damaging half second";
  EXPECT_EQ(zombie->hitCount, c.hurts ? 1 : 0);
  if (c.hurts) {
    EXPECT_EQ(zombie->lastDamageType, DAMAGE_TYPE::EXPLOSION);
    EXPECT_FLOAT_EQ(zombie->lastDamage, 50.f + 2.f * 3.f) << "the grenade's damage at its level, no boost";
    EXPECT_FLOAT_EQ(zombie->lastHitPosition.x, 5.f - 0.3f) << "the hit box's edge nearest the centre";
    EXPECT_FLOAT_EQ(zombie->lastHitPosition.y, 1.f);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, AbilityExplosionTest,
                         ::testing::Values(EntryCase{"AtFourTenths", 0.4f, true},
                                           EntryCase{"AtSixTenths", 0.6f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AbilityObjectsTest, TheSUVIsBoardedOnlyOnceItHasLandedAndDrivesByTheKeys) {
  StartLevel(LEVEL, 0.f);
  auto* suv = Pooled("SUV")->GetComponent<SUVController>();
  Tap(controls.btnSUV);
  ASSERT_TRUE(suv->gameObject->ActiveSelf());
  // It falls through the stickman standing under it; he cannot board it in the air.
  int frames = 0;
  // Ends just above the ground or after 180 frames; if the SUV never comes down, the boarding
  // check below fails rather than the loop running on.
  while (suv->transform->Position().y > GROUND_TOP + 0.02f && frames++ < 180) {
    EXPECT_FALSE(Stickman().isUsingSUV) << "at height " << suv->transform->Position().y;
    EXPECT_FALSE(Shown(suv->arrow));
    world.Frames(1);
  }
  world.Seconds(0.2f);
  ASSERT_TRUE(Stickman().isUsingSUV) << "boarded once landed";
  EXPECT_TRUE(suv->isControlled);
  EXPECT_FALSE(Shown(suv->gun));
  EXPECT_FALSE(Shown(suv->arrow));
  EXPECT_EQ(Stickman().transform->Parent(), suv->body);

  const float parked = suv->transform->Position().x;
  Press(controls.btnMoveRight);
  world.Seconds(0.5f);
  Release(controls.btnMoveRight);
  EXPECT_FLOAT_EQ(suv->transform->Position().x, parked) << "the buttons do not drive it";

  Key(engine::Key::D, true);
  world.Seconds(1.f);
  EXPECT_NEAR(suv->transform->Position().x, parked + suv->speed, suv->speed * 0.05f);
  EXPECT_GT(suv->transform->LocalScale().x, 0.f);
  EXPECT_TRUE(suv->leftWheel->IsActiveAndEnabled());
  Key(engine::Key::D, false);
  EXPECT_FALSE(suv->isRunning);
  EXPECT_FALSE(suv->rightWheel->IsActiveAndEnabled());

  // With the 0.2, 0.5 and 1 seconds above, this makes 20.7 s since the landing, just past the
  // ride's 20.
  world.Seconds(19.f);
  EXPECT_FALSE(suv->gameObject->ActiveSelf()) << "the ride ends after 20 s";
  EXPECT_FALSE(Stickman().isUsingSUV);
}

}  // namespace
