// A step visits only the bodies and colliders that moved or may move; sleeping ones are left alone.
// Whatever wakes a sleeper (a hit passed on through a resting stack, its transform, a push, its
// colliders changing) must still bring its object along.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

engine::Rigidbody2D* Crate(engine::Scene& s, const char* name, engine::Vector2 at) {
  engine::GameObject* o = s.CreateObject(name);
  o->transform->SetPosition({at.x, at.y, 0.f});
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  o->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
  return body;
}

// A stack of two crates resting on the ground, long enough to fall asleep.
struct Stack {
  engine::Rigidbody2D* bottom = nullptr;
  engine::Rigidbody2D* top = nullptr;
};

Stack BuildStack(engine::Scene& s) {
  engine::GameObject* ground = s.CreateObject("Ground");
  ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{40.f, 1.f});
  Stack stack;
  stack.bottom = Crate(s, "Bottom", {0.f, 1.f});
  stack.top = Crate(s, "Top", {0.f, 2.f});
  return stack;
}

// How far an object lies from its body (the body is where the physics put it).
float Lag(const engine::Rigidbody2D* body) {
  return (body->transform->Position().XY() - body->Position()).Magnitude();
}

struct Waking {
  const char* name;
  // What happens to the sleeping stack; it may build more objects in the scene.
  std::function<void(engine::Scene&, Stack&)> wake;
};

class SleepingBodies : public testing::TestWithParam<Waking> {};

TEST_P(SleepingBodies, AWokenSleeperBringsItsObjectAlong) {
  TestWorld world;
  Stack stack;
  world.Load(2, [&](engine::Scene& s) { stack = BuildStack(s); });
  world.Seconds(3.f);
  ASSERT_FALSE(stack.bottom->Body()->IsAwake());
  ASSERT_FALSE(stack.top->Body()->IsAwake());
  const float restingY = stack.bottom->transform->Position().y;

  GetParam().wake(world.Scene(), stack);
  bool bottomWoke = false;
  float bottomLag = 0.f, topLag = 0.f;
  for (int frame = 0; frame < 90; ++frame) {
    const double stepped = world.Engine().time.fixedTime;
    world.Frames(1);
    if (world.Engine().time.fixedTime == stepped) continue;  // no step in this frame
    bottomWoke = bottomWoke || stack.bottom->Body()->IsAwake();
    // A body that has just fallen asleep may keep its last tiny move to itself.
    bottomLag = std::max(bottomLag, Lag(stack.bottom));
    topLag = std::max(topLag, Lag(stack.top));
  }
  EXPECT_TRUE(bottomWoke) << "the wake reached the bottom crate";
  EXPECT_LT(bottomLag, 1e-3f);
  EXPECT_LT(topLag, 1e-3f);
  EXPECT_NE(stack.bottom->transform->Position().y, restingY) << "the bottom crate was moved at all";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SleepingBodies,
    testing::Values(
        // The falling crate touches only the top one; the bottom one wakes as part of the stack.
        Waking{"HitPassedOnThroughTheStack",
               [](engine::Scene& s, Stack&) {
                 engine::Rigidbody2D* falling = Crate(s, "Falling", {0.f, 6.f});
                 falling->SetMass(20.f);
               }},
        Waking{"MovedByItsTransform",
               [](engine::Scene&, Stack& stack) {
                 stack.bottom->transform->SetPosition({5.f, 1.5f, 0.f});
               }},
        Waking{"PushedByAVelocity",
               [](engine::Scene&, Stack& stack) {
                 stack.bottom->SetVelocity({0.f, 3.f});
               }},
        Waking{"PushedByAForce",
               [](engine::Scene&, Stack& stack) {
                 stack.bottom->AddForce({0.f, 400.f}, engine::ForceMode2D::IMPULSE);
               }},
        Waking{"ItsColliderGrew",
               [](engine::Scene&, Stack& stack) {
                 stack.bottom->gameObject->GetComponent<engine::BoxCollider2D>()->SetSize({1.f, 1.6f});
                 stack.bottom->transform->SetLocalScale({1.f, 1.f, 1.f});
               }}),
    [](const auto& param) { return std::string(param.param.name); });

// A collider on a child of a sleeping body follows its object when only the child moves.
TEST(Physics, AChildColliderOfASleepingBodyFollowsItsObject) {
  TestWorld world;
  Stack stack;
  engine::BoxCollider2D* arm = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    stack = BuildStack(s);
    engine::GameObject* child = s.CreateObject("Arm", stack.top->transform);
    arm = child->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.2f, 0.2f});
    arm->SetTrigger(true);
  });
  world.Seconds(3.f);
  ASSERT_FALSE(stack.top->Body()->IsAwake());
  arm->transform->SetLocalPosition({3.f, 0.f, 0.f});
  world.Frames(2);
  EXPECT_NEAR(arm->GetBounds().center.x, 3.f, 1e-3f);
  EXPECT_EQ(world.Scene().Physics().Raycast({6.f, 2.f}, {-1.f, 0.f}, 10.f).collider, arm);
}

}  // namespace
