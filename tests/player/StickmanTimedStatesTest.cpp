/*
 * Plays the stickman's temporary states in a simulated world: the wings, the raised defence, the
 * damage boost and the ride in the SUV. A test starts the scene, brings a pick-up or a car to him,
 * and checks what the state switches on. The timed tests take the moment the state began from
 * RunUntil and measure everything later from it with RunTo, so the frames the pick-up took to work
 * do not shift the expected end. After that end they check that gravity, defence, parent, body
 * type or drawing order have the values of normal play again.
 */
#include <ostream>

#include "StickmanFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "player/SUVController.h"

namespace {

class StickmanTimedStatesTest : public StickmanFixture {
 protected:
  // Runs frames until the condition holds (at most a second); the game time it first held.
  template <class Condition>
  float RunUntil(Condition condition) {
    // The condition is asked before each frame, so a state that is already on costs no frame. A
    // timeout is reported by the check after the loop but does not stop the test; the time
    // returned is then only when the waiting gave up.
    for (int i = 0; i < 60 && !condition(); ++i) world.Frames(1);
    EXPECT_TRUE(condition());
    return Now();
  }
  // Runs until the game time reaches t.
  void RunTo(float t) { world.Seconds(t - Now()); }
};

TEST_F(StickmanTimedStatesTest, ASecondWingsPickUpKeepsTheFirstEnd) {
  StartScene();
  engine::GameObject* first = DropPickUpAtStickman("Wing");
  const float t0 = RunUntil([&] { return stickman->isUsingWings; });
  EXPECT_TRUE(stickman->wings->ActiveSelf());
  EXPECT_FLOAT_EQ(stickman->rigidBody->GravityScale(), 0.48f);
  EXPECT_FALSE(first->ActiveSelf()) << "the pick-up is taken";
  EXPECT_EQ(SpawnsOf("Smiley").size(), 1u);

  // Fifteen seconds in, the wings are still on, so this pick-up overlaps the first. The checks at
  // 19.9 and 20.1 seconds then bracket the first end.
  RunTo(t0 + 15.f);
  DropPickUpAtStickman("Wing");
  world.Frames(3);
  RunTo(t0 + 19.9f);
  EXPECT_TRUE(stickman->isUsingWings);
  RunTo(t0 + 20.1f);
  EXPECT_FALSE(stickman->isUsingWings) << "the first end fires at its own time";
  EXPECT_FALSE(stickman->wings->ActiveSelf());
  EXPECT_FLOAT_EQ(stickman->rigidBody->GravityScale(), 1.f);
  // A twenty-second run counted from the second pick-up would end at 15 + 20 = 35 seconds; just
  // past that the wings must still be off.
  RunTo(t0 + 35.1f);
  EXPECT_FALSE(stickman->isUsingWings);
}

TEST_F(StickmanTimedStatesTest, TheWingsFlapFromTheTakeOffToTheLanding) {
  StartScene();
  DropPickUpAtStickman("Wing");
  RunUntil([&] { return stickman->isUsingWings; });
  world.Seconds(0.5f);
  stickman->SetJump(true);
  world.Seconds(0.5f);
  EXPECT_TRUE(stickman->wingsAnimator->GetBool("isFlying"));
  // Only about five seconds have gone since the pick-up, far from the twenty the wings last, so it
  // is the landing and not the end of the wings that must stop the flapping.
  world.Seconds(4.f);
  EXPECT_TRUE(stickman->isGround);
  EXPECT_FALSE(stickman->wingsAnimator->GetBool("isFlying"));
}

struct DefenseCase {
  float before;
  float boosted;
  float after;
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct; otherwise a failing case is printed as raw bytes.
void PrintTo(const DefenseCase& c, std::ostream* out) {
  *out << "defense " << c.before << " boosted to " << c.boosted;
}

// The parameter comes in through WithParamInterface because the base class is already a test
// fixture; TestWithParam would bring in a second one.
class StickmanDefenseBoostTest : public StickmanTimedStatesTest,
                                 public ::testing::WithParamInterface<DefenseCase> {};

TEST_P(StickmanDefenseBoostTest, TheAntidoteRaisesTheDefenceToTheCapForTwentySeconds) {
  const DefenseCase c = GetParam();
  StartScene();
  stickman->defense = c.before;
  DropPickUpAtStickman("Antidote");
  const float t0 = RunUntil([&] { return stickman->shield->ActiveSelf(); });
  EXPECT_FLOAT_EQ(stickman->defense, c.boosted);
  RunTo(t0 + 20.1f);
  // Adding and then subtracting 0.3 in floats can leave a small rounding error, hence the absolute
  // tolerance.
  EXPECT_NEAR(stickman->defense, c.after, 1e-6f);
  EXPECT_FALSE(stickman->shield->ActiveSelf());
}

// Capped at 0.6 and floored at 0 on each side: 0.45 comes back as 0.3.
INSTANTIATE_TEST_SUITE_P(Defenses, StickmanDefenseBoostTest,
                         ::testing::Values(DefenseCase{0.45f, 0.6f, 0.3f}, DefenseCase{0.1f, 0.4f, 0.1f}));

TEST_F(StickmanTimedStatesTest, TheStimPackBoostsDamageWithAnAuraAtTheGun) {
  StartScene();
  engine::GameObject* stim = DropPickUpAtStickman("StimPack");
  const float t0 = RunUntil([&] { return stickman->damageBoost > 0.f; });
  EXPECT_FLOAT_EQ(stickman->GetDamageBoost(), 0.3f);
  EXPECT_FALSE(stim->ActiveSelf());
  // Comparing the whole list pins the order of the spawns as well as their tags.
  EXPECT_EQ(SpawnTags(), (std::vector<std::string>{"Smiley", "ElectricAir"}));
  ASSERT_NE(stickman->electricAir, nullptr);
  EXPECT_EQ(SpawnsOf("ElectricAir")[0].position, stim->transform->Position());
  RunTo(t0 + 20.1f);
  EXPECT_FLOAT_EQ(stickman->damageBoost, 0.f);
  EXPECT_EQ(stickman->electricAir, nullptr);
}

TEST_F(StickmanTimedStatesTest, RidingTheSUVSeatsHimInTheCarForTwentySeconds) {
  StartScene();
  world.Seconds(0.5f);
  // The car is built by hand as a root with the controller, a body below it and a seat below the
  // body. The tag and the boarding trigger sit on the body, yet GetSUV must give the root, while
  // the stickman becomes a child of the body.
  engine::GameObject* car = world.Scene().CreateObject("SUV");
  auto* suv = car->AddComponent<SUVController>();
  engine::GameObject* carBody = world.Scene().CreateObject("Body", car->transform);
  engine::GameObject* seat = world.Scene().CreateObject("ControlPos", carBody->transform);
  seat->transform->SetPosition({1.f, 0.4f, 0.f});
  suv->body = carBody->transform;
  suv->controlPos = seat->transform;
  carBody->tag = "SUV";
  // The seat was placed before this move, so it is carried along with the body and keeps its
  // offset of 1 to the side. Placing it afterwards would need a position relative to the stickman.
  carBody->transform->SetPosition(stickman->transform->Position());
  auto* boarding = carBody->AddComponent<engine::BoxCollider2D>(engine::Vector2{2.f, 1.f});
  boarding->SetTrigger(true);

  const float t0 = RunUntil([&] { return stickman->isUsingSUV; });
  EXPECT_EQ(stickman->GetSUV(), car);
  EXPECT_EQ(stickman->transform->Parent(), carBody->transform);
  EXPECT_NEAR(stickman->transform->Position().x, 1.f, 1e-4f);
  EXPECT_EQ(stickman->transform->LocalScale(), (engine::Vector3{0.68f, 0.68f, 1.f}));
  EXPECT_EQ(stickman->rigidBody->Type(), engine::BodyType::KINEMATIC);
  // Both legs drop far below their usual order of 109, which is checked again after the ride.
  EXPECT_EQ(stickman->lowerLeftLeg->GetComponent<engine::SpriteRenderer>()->sortingOrder, -1997);
  EXPECT_EQ(stickman->lowerRightLeg->GetComponent<engine::SpriteRenderer>()->sortingOrder, -1997);
  EXPECT_FALSE(stickman->shadow->ActiveSelf());
  EXPECT_FALSE(boarding->Enabled());
  EXPECT_TRUE(suv->isControlled);
  EXPECT_TRUE(stickman->animator->GetBool("isUsingSUV"));

  stickman->SetMove("right", true);
  world.Seconds(1.f);
  // This is his world position, so the check would fail if he walked and also if the car carried
  // him along.
  EXPECT_NEAR(stickman->transform->Position().x, 1.f, 1e-4f) << "the buttons drive the car, not him";
  stickman->SetMove("right", false);

  suv->isRunning = true;
  RunTo(t0 + 20.1f);
  EXPECT_FALSE(stickman->isUsingSUV);
  // Leaving the car has to free him from the body, because the whole car is inactive afterwards
  // and would take a child with it.
  EXPECT_EQ(stickman->transform->Parent(), nullptr);
  EXPECT_EQ(stickman->rigidBody->Type(), engine::BodyType::DYNAMIC);
  EXPECT_EQ(stickman->lowerLeftLeg->GetComponent<engine::SpriteRenderer>()->sortingOrder, 109);
  EXPECT_FALSE(car->ActiveSelf());
  EXPECT_EQ(stickman->GetSUV(), nullptr);
}

}  // namespace
