/*
 * Drives one Animator through a real scene: a test sets parameters, lets frames pass, then reads
 * the state's name and what the clips did to the child objects. MakeController supplies the clips
 * and the state graph, and the fixture builds the objects whose names those clips use as paths, so
 * the two must change together. The expected numbers follow from key times, blend lengths and the
 * fixed frame step. A last test builds a bare controller, with no world, to check what it refuses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;

// A stick figure whose arm swings while walking, whose weapon's collider is live during an attack,
// and whose body fades when it dies.
std::shared_ptr<AnimatorController> MakeController() {
  auto idle = std::make_shared<AnimationClip>("Idle", true);
  idle->AddRotation("arm", {{0.f, 0.f}, {1.f, 0.f}});
  auto walk = std::make_shared<AnimationClip>("Walk", true);
  // The arm turns 180 degrees a second up to 90 and back down, so 0.25 s gives 45 degrees and 0.75
  // s gives 45 again.
  walk->AddRotation("arm", {{0.f, 0.f}, {0.5f, 90.f}, {1.f, 0.f}});
  // The path starts below the object that holds the Animator. The hand's x is twice the time, 0.5
  // at 0.25 s.
  walk->AddPosition("arm/hand", {{0.f, {0.f, 0.f}}, {1.f, {2.f, 0.f}}});
  walk->AddEvent(0.f, "LoopStart");
  walk->AddEvent(1.f, "LoopEnd");
  auto run = std::make_shared<AnimationClip>("Run", true);
  run->AddRotation("arm", {{0.f, 30.f}, {0.5f, 30.f}});
  auto attack = std::make_shared<AnimationClip>("Attack", false);
  attack->AddRotation("arm", {{0.f, -40.f}, {0.5f, -40.f}});
  attack->AddColliderEnabled("weapon", {{0.f, false}, {0.2f, true}, {0.4f, false}});
  // An event's time is a fraction of the clip, not seconds: the clip lasts 0.5 s, so this fires at
  // 0.25 s, while the weapon's collider is on (0.2 to 0.4 s).
  attack->AddEvent(0.5f, "Shoot");
  auto die = std::make_shared<AnimationClip>("Die", false);
  die->AddColor("body", {{0.f, engine::Color::White()}, {1.f, engine::Color{1.f, 1.f, 1.f, 0.f}}});
  die->AddActive("arm", {{0.f, true}, {0.5f, false}});

  auto c = std::make_shared<AnimatorController>();
  c->AddBool("isWalking");
  c->AddFloat("speed");
  c->AddInteger("mode");
  c->AddTrigger("attack");
  // No default state is named anywhere: the animator begins in Idle, the first one added.
  c->AddState("Idle", idle);
  c->AddState("Walk", walk);
  c->AddState("Run", run);
  c->AddState("Attack", attack);
  c->AddState("Die", die);
  c->AddTransition("Idle", "Walk").When(AnimatorCondition::If("isWalking")).Duration(0.2f);
  c->AddTransition("Walk", "Idle").When(AnimatorCondition::IfNot("isWalking")).Duration(0.2f);
  c->AddTransition("Walk", "Run").When(AnimatorCondition::Greater("speed", 0.5f)).Duration(0.f);
  c->AddTransition("Run", "Walk").When(AnimatorCondition::Less("speed", 0.5f)).Duration(0.f);
  // With no condition, only the exit time starts this one. It too is a fraction of the clip: 1
  // means the end, 0.5 s in, and the blend then runs to 0.6 s.
  c->AddTransition("Attack", "Idle").ExitTime(1.f).Duration(0.1f);
  c->AddAnyStateTransition("Attack").When(AnimatorCondition::Trigger("attack")).Duration(0.f);
  // The condition still holds while Die itself plays, but it must not start Die again: a test
  // below watches Die's time run on to 3.
  c->AddAnyStateTransition("Die").When(AnimatorCondition::Equals("mode", 2)).Duration(0.f);
  return c;
}

// Each test gets a fresh world and its own controller. The pointers are borrowed from the loaded
// scene, which world keeps alive, and are only set once Load has run the builder.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load(1, [this](engine::Scene& scene) {
      engine::GameObject* stick = scene.CreateObject("Stick");
      arm = scene.CreateObject("arm", stick->transform)->transform;
      hand = scene.CreateObject("hand", arm)->transform;
      body = scene.CreateObject("body", stick->transform)->AddComponent<engine::SpriteRenderer>();
      weapon = scene.CreateObject("weapon", stick->transform)
                   ->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
      weapon->SetTrigger(true);
      animator = stick->AddComponent<engine::Animator>(MakeController());
    });
  }
  float ArmAngle() const { return arm->LocalEulerAngles().z; }

  TestWorld world;
  engine::Animator* animator = nullptr;
  engine::Transform* arm = nullptr;
  engine::Transform* hand = nullptr;
  engine::SpriteRenderer* body = nullptr;
  engine::Collider2D* weapon = nullptr;
};

TEST_F(AnimatorTest, ParametersChooseTheState) {
  struct Case {
    const char* what;
    std::function<void(engine::Animator&)> act;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing set stays in the default state", [](engine::Animator&) {}, "Idle"},
      {"a bool that holds", [](engine::Animator& a) { a.SetBool("isWalking", true); }, "Walk"},
      {"a float above its threshold",
       [](engine::Animator& a) {
         a.SetBool("isWalking", true);
         a.SetFloat("speed", 0.8f);
       },
       "Run"},
      {"a float at its threshold is not above it",
       [](engine::Animator& a) {
         a.SetBool("isWalking", true);
         a.SetFloat("speed", 0.5f);
       },
       "Walk"},
      {"an int equal to its value", [](engine::Animator& a) { a.SetInteger("mode", 2); }, "Die"},
      {"an int of another value", [](engine::Animator& a) { a.SetInteger("mode", 1); }, "Idle"},
      {"a trigger", [](engine::Animator& a) { a.SetTrigger("attack"); }, "Attack"},
  };
  // The cases share one animator, so each first undoes the one before. No frame runs between Play
  // and the resets, so a mode of 2 left by the Die case cannot act again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    animator->Play("Idle");
    animator->SetBool("isWalking", false);
    animator->SetFloat("speed", 0.f);
    animator->SetInteger("mode", 0);
    c.act(*animator);
    // Long enough for the 0.2 s blend into Walk and the instant switch to Run after it, yet short
    // of the 0.5 s at which Attack would leave by itself.
    world.Seconds(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(), c.expected);
    EXPECT_TRUE(animator->IsInState(c.expected));
  }
}

TEST_F(AnimatorTest, BlendingIsATransitionBetweenTwoPoses) {
  animator->SetBool("isWalking", true);
  animator->Play("Walk", 0.5f);  // arm at 90 degrees
  world.Frames(1);
  EXPECT_FALSE(animator->IsInTransition());
  animator->SetBool("isWalking", false);
  world.Frames(1);
  EXPECT_TRUE(animator->IsInTransition());
  // During a blend the state being left still counts as the current one, and the state being
  // entered is the next.
  EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
  EXPECT_EQ(animator->GetNextStateName(), "Idle");
  // Half way through the 0.2 s blend the arm is half way between Walk's pose and Idle's 0.
  world.Frames(6);
  EXPECT_TRUE(animator->IsInTransition());
  // Eight frames have passed since Play: one before the change, one that starts the blend and six
  // inside it. That is 0.633 s, where Walk stands at 66 degrees, so the blend should show 33. One
  // frame more or less would shift the weight by a twelfth, about 5 degrees, far beyond the
  // tolerance.
  const float walkSeconds = 0.5f + 8.f / 60.f;
  const float walkAngle = 90.f * (1.f - (walkSeconds - 0.5f) / 0.5f);  // Walk going back down from 90
  EXPECT_NEAR(ArmAngle(), walkAngle * 0.5f, 0.5f);
  world.Seconds(0.2f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_NEAR(ArmAngle(), 0.f, 1e-3f);
}

TEST_F(AnimatorTest, TheClipPosesChildrenAtItsKeys) {
  animator->SetBool("isWalking", true);
  animator->Play("Walk");
  world.Frames(15);  // a quarter of a second: half way to the 90 degree key
  EXPECT_NEAR(animator->GetCurrentStateNormalizedTime(), 0.25f, 1e-4f);
  EXPECT_NEAR(ArmAngle(), 45.f, 0.01f);
  EXPECT_NEAR(hand->LocalPosition().x, 0.5f, 1e-3f);
  world.Frames(15);
  EXPECT_NEAR(ArmAngle(), 90.f, 0.01f);
  // The loop comes round to the start.
  world.Frames(30);
  // The time counts whole loops and does not wrap to 0: after 60 frames it reads 1 while the pose
  // is back at the first key.
  EXPECT_NEAR(animator->GetCurrentStateNormalizedTime(), 1.f, 1e-4f);
  EXPECT_NEAR(ArmAngle(), 0.f, 0.01f);
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopHoldsItsLastPoseWhileItsTimeGoesPastOne) {
  animator->SetInteger("mode", 2);
  world.Seconds(0.5f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Die");
  // The 0.02 of tolerance leaves room for one frame (0.0167 s) spent on switching to Die.
  EXPECT_NEAR(body->color.a, 0.5f, 0.02f);
  EXPECT_TRUE(arm->gameObject->ActiveSelf());  // its key at 0.5 s holds until then
  world.Seconds(2.5f);
  // Die lasts 1 s, so 3 s after the start the time reads 3, while the fade and the hidden arm stay
  // at their last keys.
  EXPECT_NEAR(animator->GetCurrentStateNormalizedTime(), 3.f, 0.02f);
  EXPECT_FLOAT_EQ(body->color.a, 0.f);
  EXPECT_FALSE(arm->gameObject->ActiveSelf());
}

// A pose that stands still is not evaluated again, but what a script moved meanwhile is put back.
TEST_F(AnimatorTest, AHeldPoseIsPutBackOnWhatAScriptMoved) {
  animator->SetBool("isWalking", true);
  animator->Play("Walk");
  world.Frames(15);
  animator->speed = 0.f;
  world.Frames(1);
  const float held = ArmAngle();
  EXPECT_NEAR(held, 45.f, 0.01f);
  // Both a rotation and a position are moved away while time stands still, so the next frame has
  // to write them back without any change in the clip's time.
  arm->SetLocalEulerAngles({0.f, 0.f, 10.f});
  hand->SetLocalPosition({5.f, 0.f, 0.f});
  world.Frames(1);
  EXPECT_FLOAT_EQ(ArmAngle(), held);
  EXPECT_NEAR(hand->LocalPosition().x, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ExitTimeEndsTheAttackAndTheEventFiresOnce) {
  int shots = 0;
  bool weaponLiveAtShot = true;
  // The handler notes the collider as it is at the moment of the event, which shows that the
  // frame's pose is already applied when events fire.
  animator->OnEvent("Shoot", [&] {
    ++shots;
    weaponLiveAtShot = weapon->Enabled();
  });
  world.Frames(1);
  EXPECT_TRUE(weapon->Enabled());  // animated only by Attack: Idle leaves it as it was
  animator->SetTrigger("attack");
  world.Frames(1);  // the attack starts
  ASSERT_EQ(animator->GetCurrentStateName(), "Attack");
  EXPECT_FALSE(weapon->Enabled());
  world.Seconds(0.1f);
  EXPECT_FALSE(weapon->Enabled());
  EXPECT_EQ(shots, 0);
  world.Seconds(0.2f);  // 0.3 s in: the weapon is live and the event at half the clip has fired
  EXPECT_TRUE(weapon->Enabled());
  EXPECT_EQ(shots, 1);
  EXPECT_TRUE(weaponLiveAtShot);
  // About 0.45 s in: past the key that turns the weapon off at 0.4 s, but before the exit time at
  // 0.5 s.
  world.Seconds(0.15f);
  EXPECT_FALSE(weapon->Enabled());
  EXPECT_FALSE(animator->IsInTransition());
  world.Seconds(0.1f);  // past the clip's end, the exit time
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextStateName(), "Idle");
  world.Seconds(0.3f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_EQ(shots, 1);
  // The trigger was used up: nothing sends it back into the attack.
  world.Seconds(0.5f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsOfALoopingClipFireOncePerLoop) {
  int starts = 0;
  int ends = 0;
  animator->OnEvent("LoopStart", [&] { ++starts; });
  animator->OnEvent("LoopEnd", [&] { ++ends; });
  animator->SetBool("isWalking", true);
  animator->Play("Walk");
  // The counts are read half way through a loop, so a frame more or less cannot change them.
  world.Seconds(0.5f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  // Passing 1 s fires both the end of the first loop and the start of the second.
  world.Seconds(1.f);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 1);
  world.Seconds(1.f);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorTest, PausedTimeHoldsTheAnimation) {
  world.Frames(10);
  const float before = animator->GetCurrentStateNormalizedTime();
  // Frames still run with their usual step; only the scale keeps the animator's time from moving.
  world.Engine().SetTimeScale(0.f);
  world.Frames(30);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), before);
  world.Engine().SetTimeScale(1.f);
}

TEST_F(AnimatorTest, ADisabledAnimatorStartsOverWhenItComesBack) {
  animator->SetInteger("mode", 2);
  world.Frames(2);
  ASSERT_EQ(animator->GetCurrentStateName(), "Die");
  animator->gameObject->SetActive(false);
  // No frame runs before the checks, so the restart is complete as soon as the object is active.
  // Mode has to be reset as well, or its 2 would lead straight back into Die.
  animator->gameObject->SetActive(true);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_EQ(animator->GetInteger("mode"), 0);
}

TEST_F(AnimatorTest, BadNamesAreReportedAndChangeNothing) {
  engine::LogCapture log(world.Engine().log);
  animator->SetBool("isRunning", true);
  // The same mistake again adds no second warning: four bad calls leave three lines in the log.
  animator->SetBool("isRunning", true);
  animator->SetTrigger("isWalking");  // a bool, not a trigger
  animator->Play("Fly");
  world.Frames(3);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::WARNING, "Animator on \"Stick\": no bool parameter \"isRunning\""));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::WARNING, "Animator on \"Stick\": no trigger parameter \"isWalking\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "Animator on \"Stick\": no state \"Fly\""));
  EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 3);
}

TEST(AnimatorControllerTest, TransitionsOnUnknownNamesAreRefusedWithTheName) {
  AnimatorController c;
  c.AddFloat("speed");
  c.AddState("Idle");
  // Returns the exception's text, or "accepted" if nothing was thrown. That word contains none of
  // the phrases searched for, so a call that goes through fails its check.
  auto message = [&](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  EXPECT_NE(message([&] { c.AddTransition("Idle", "Walk"); }).find("no state \"Walk\""), std::string::npos);
  EXPECT_NE(message([&] {
              c.AddTransition("Idle", "Idle").When(AnimatorCondition::If("jump"));
            }).find("no parameter \"jump\""),
            std::string::npos);
  EXPECT_NE(message([&] {
              // The name exists but has the wrong type: If needs a bool and speed is a float.
              c.AddTransition("Idle", "Idle").When(AnimatorCondition::If("speed"));
            }).find("is a float"),
            std::string::npos);
}

}  // namespace
