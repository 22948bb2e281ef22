#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QuietBox2DTimers.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Writes down the names of what touched its object.
class ContactLog final : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override { entered.push_back(other->gameObject->name); }
  void OnTriggerExit2D(engine::Collider2D* other) override { exited.push_back(other->gameObject->name); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { collided.push_back(c.gameObject->name); }
  std::vector<std::string> entered, exited, collided;
};

engine::GameObject* Body(engine::Scene& s, const char* name, engine::Vector2 at, engine::BodyType type,
                         float gravity) {
  engine::GameObject* o = s.CreateObject(name);
  o->transform->SetPosition(at);
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->SetType(type);
  rb->SetGravityScale(gravity);
  return o;
}

struct Pairing {
  const char* name;
  engine::BodyType targetType;  // the body the trigger meets
  bool targetHasBody;           // false: a collider on its own (static)
};
void PrintTo(const Pairing& c, std::ostream* out) { *out << c.name; }

class TriggerPairs : public testing::TestWithParam<Pairing> {};

// A bullet is a trigger on a dynamic body without gravity, flying right into the target.
TEST_P(TriggerPairs, FlyingTriggerEntersTheTargetAndBothHear) {
  const Pairing p = GetParam();
  TestWorld world;
  ContactLog* bulletLog = nullptr;
  ContactLog* targetLog = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    engine::GameObject* bullet = Body(s, "Bullet", {0.f, 0.f}, engine::BodyType::DYNAMIC, 0.f);
    bullet->AddComponent<engine::CircleCollider2D>(0.1f)->SetTrigger(true);
    bullet->GetComponent<engine::Rigidbody2D>()->SetVelocity({20.f, 0.f});
    bulletLog = bullet->AddComponent<ContactLog>();
    engine::GameObject* target =
        p.targetHasBody ? Body(s, "Target", {3.f, 0.f}, p.targetType, 0.f) : s.CreateObject("Target");
    target->transform->SetPosition({3.f, 0.f, 0.f});
    // The hit collider sits on a child, as a zombie's head does.
    engine::GameObject* head = s.CreateObject("head", target->transform);
    head->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
    targetLog = target->AddComponent<ContactLog>();
  });
  world.Seconds(0.5f);
  EXPECT_EQ(bulletLog->entered, (std::vector<std::string>{"head"}));
  if (p.targetHasBody) {
    EXPECT_EQ(targetLog->entered, (std::vector<std::string>{"Bullet"}))
        << "the body's object hears its child's contacts";
  }
  EXPECT_EQ(bulletLog->exited, (std::vector<std::string>{"head"})) << "the bullet flew through";
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerPairs,
                         testing::Values(Pairing{"DynamicZombie", engine::BodyType::DYNAMIC, true},
                                         Pairing{"KinematicEgg", engine::BodyType::KINEMATIC, true},
                                         Pairing{"StaticProp", engine::BodyType::STATIC, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Physics, FallingBodyLandsOnStaticGround) {
  TestWorld world;
  ContactLog* crate = nullptr;
  engine::GameObject* crateObject = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    engine::GameObject* ground = s.CreateObject("Ground");
    ground->tag = "TrainGround";
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{20.f, 1.f});
    crateObject = Body(s, "Crate", {0.f, 3.f}, engine::BodyType::DYNAMIC, 1.f);
    crateObject->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
    crate = crateObject->AddComponent<ContactLog>();
  });
  world.Seconds(2.f);
  EXPECT_EQ(crate->collided, (std::vector<std::string>{"Ground"}));
  EXPECT_NEAR(crateObject->transform->Position().y, 1.f, 0.05f);
  EXPECT_NEAR(crateObject->GetComponent<engine::Rigidbody2D>()->Velocity().y, 0.f, 0.05f);
}

TEST(Physics, SwitchedOffColliderMeetsNothingAndAnimatedChildColliderFollows) {
  TestWorld world;
  engine::GameObject* zombie = nullptr;
  engine::GameObject* weapon = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    zombie = Body(s, "Zombie", {0.f, 0.f}, engine::BodyType::KINEMATIC, 0.f);
    weapon = s.CreateObject("Weapon", zombie->transform);
    weapon->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.2f, 0.2f})->SetTrigger(true);
  });
  world.Frames(1);
  auto* collider = weapon->GetComponent<engine::BoxCollider2D>();
  weapon->transform->SetLocalPosition({2.f, 0.f, 0.f});
  world.Frames(2);
  EXPECT_NEAR(collider->GetBounds().center.x, 2.f, 1e-4f);
  EXPECT_NEAR(collider->ClosestPoint({5.f, 0.f}).x, 2.1f, 1e-4f);
  auto& physics = world.Scene().Physics();
  EXPECT_EQ(physics.Raycast({5.f, 0.f}, {-1.f, 0.f}, 10.f).collider, collider);
  collider->SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({5.f, 0.f}, {-1.f, 0.f}, 10.f));
}

// Colliders keep their shape on the body while it moves; what changes their place must still reach them.
TEST(Physics, CollidersFollowScaleAndMovesMadeWhileAway) {
  TestWorld world;
  engine::GameObject* crate = nullptr;
  engine::GameObject* sensor = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    crate = Body(s, "Crate", {0.f, 0.f}, engine::BodyType::DYNAMIC, 0.f);
    crate->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    crate->GetComponent<engine::Rigidbody2D>()->SetVelocity({1.f, 0.f});
    crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f})->SetOffset({0.5f, 0.f});
    // The collider comes before the body here, so it is placed while the body is still away.
    sensor = s.CreateObject("Sensor");
    sensor->AddComponent<engine::CircleCollider2D>(0.5f)->SetTrigger(true);
    sensor->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.f);
  });
  world.Frames(5);
  auto* box = crate->GetComponent<engine::BoxCollider2D>();
  crate->transform->SetLocalScale({2.f, 1.f, 1.f});
  world.Frames(2);
  const float x = crate->transform->Position().x;
  EXPECT_NEAR(box->GetBounds().center.x, x + 1.f, 1e-4f);
  EXPECT_NEAR(box->GetBounds().extents.x, 1.f, 1e-4f);

  sensor->SetActive(false);
  world.Frames(2);
  sensor->transform->SetPosition({4.f, 2.f, 0.f});
  world.Frames(2);
  sensor->SetActive(true);
  world.Frames(2);
  const engine::Bounds b = sensor->GetComponent<engine::CircleCollider2D>()->GetBounds();
  EXPECT_NEAR(b.center.x, 4.f, 1e-4f);
  EXPECT_NEAR(b.center.y, 2.f, 1e-4f);
}

// A body leaves the physics world while it is off, and comes back as it went.
TEST(Physics, ABodySwitchedOffComesBackMovingAndWithItsColliders) {
  TestWorld world;
  engine::GameObject* crate = nullptr;
  engine::GameObject* drifter = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    crate = Body(s, "Crate", {0.f, 0.f}, engine::BodyType::DYNAMIC, 0.f);
    crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
    s.CreateObject("Hand", crate->transform)
        ->AddComponent<engine::CircleCollider2D>(0.25f)
        ->SetOffset({1.f, 0.f});
    drifter = Body(s, "Drifter", {0.f, 5.f}, engine::BodyType::DYNAMIC, 0.f);
    drifter->AddComponent<engine::CircleCollider2D>(0.5f);
    drifter->GetComponent<engine::Rigidbody2D>()->SetVelocity({2.f, 0.f});
  });
  world.Frames(2);
  auto& physics = world.Scene().Physics();
  auto* body = crate->GetComponent<engine::Rigidbody2D>();
  const auto hits = [&physics](engine::Vector2 from) {
    return physics.Raycast(from, {-1.f, 0.f}, 10.f).collider;
  };
  ASSERT_NE(hits({5.f, 0.f}), nullptr);

  body->SetEnabled(false);  // the colliders stay on, without a body to be on
  world.Frames(2);
  EXPECT_EQ(hits({5.f, 0.f}), nullptr);
  body->SetEnabled(true);
  world.Frames(1);
  EXPECT_EQ(hits({5.f, 0.f}), crate->FindChild("Hand")->GetComponent<engine::CircleCollider2D>());
  EXPECT_NEAR(body->Mass(), 1.f, 1e-6f);

  drifter->SetActive(false);
  world.Frames(5);
  drifter->SetActive(true);
  EXPECT_NEAR(drifter->GetComponent<engine::Rigidbody2D>()->Velocity().x, 2.f, 1e-5f);
  world.Frames(3);
  EXPECT_GT(drifter->transform->Position().x, 0.1f);
}

TEST(Physics, LayersThatDoNotMeetPassThrough) {
  TestWorld world;
  engine::GameObject* crate = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    s.Physics().SetLayerCollision(3, 4, false);
    engine::GameObject* ground = s.CreateObject("Ground");
    ground->layer = 3;
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{20.f, 1.f});
    crate = Body(s, "Crate", {0.f, 2.f}, engine::BodyType::DYNAMIC, 1.f);
    crate->layer = 4;
    crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
  });
  world.Seconds(1.f);
  EXPECT_LT(crate->transform->Position().y, -1.f);
}

}  // namespace

// Box2D reads the clock for every island of every step unless its timer is the engine's quiet one.
TEST(Physics, Box2DStepsWithTheQuietTimers) {
  EXPECT_TRUE(engine::QuietBox2DTimers::Active());
  TestWorld world;
  world.Load(2, [&](engine::Scene& s) {
    engine::GameObject* ground = s.CreateObject("Ground");
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{200.f, 1.f});
    for (int i = 0; i < 300; ++i) {
      const int column = i % 100;
      const int row = i / 100;
      engine::GameObject* crate =
          Body(s, "Crate", {static_cast<float>(column) * 1.5f - 75.f, 2.f + static_cast<float>(row) * 1.5f},
               engine::BodyType::DYNAMIC, 1.f);
      crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
    }
  });
  world.Frames(30);
  // The library's step timed with a real clock would report a time spent in its phases.
  const b2Profile& profile = world.Scene().Physics().World().GetProfile();
  EXPECT_EQ(profile.step, 0.f);
  EXPECT_EQ(profile.solve, 0.f);
  EXPECT_EQ(profile.solveVelocity, 0.f);
}

// Sweeps run while a live body asks for them: a fast shot stops at a thin wall as a bullet, and
// once the bullet is switched off (or stops asking) a fast shot passes through it, as discrete
// collisions do.
TEST(Physics, SweepsRunWhileALiveBulletAsksForThem) {
  TestWorld world;
  engine::GameObject* shot = nullptr;
  engine::GameObject* other = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    s.Physics().SetGravity({0.f, 0.f});
    engine::GameObject* wall = s.CreateObject("Wall");
    wall->transform->SetPosition({5.f, 0.f, 0.f});
    wall->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.1f, 10.f});
    shot = Body(s, "Shot", {0.f, 0.f}, engine::BodyType::DYNAMIC, 0.f);
    shot->AddComponent<engine::CircleCollider2D>(0.05f);
    other = Body(s, "Other", {0.f, 3.f}, engine::BodyType::DYNAMIC, 0.f);
    other->AddComponent<engine::CircleCollider2D>(0.05f);
  });
  auto* shotBody = shot->GetComponent<engine::Rigidbody2D>();
  auto* otherBody = other->GetComponent<engine::Rigidbody2D>();
  shotBody->SetBullet(true);
  shotBody->SetVelocity({100.f, 0.f});  // two units a step, Box2D's most
  world.Frames(8);
  EXPECT_LT(shot->transform->Position().x, 5.f) << "swept: it met the wall";

  shot->SetActive(false);  // the only bullet leaves
  otherBody->SetVelocity({100.f, 0.f});
  world.Frames(8);
  EXPECT_GT(other->transform->Position().x, 5.f) << "no sweeps: it passed between two steps";

  shot->SetActive(true);
  shotBody->SetBullet(false);
  other->transform->SetPosition({0.f, 3.f, 0.f});
  otherBody->SetVelocity({100.f, 0.f});
  world.Frames(8);
  EXPECT_GT(other->transform->Position().x, 5.f) << "the bullet stopped asking";
}

// A ray without a direction (a camera looking along the depth axis) finds the collider under its
// origin, triggers too unless told otherwise, and nothing beside it.
TEST(Physics, ARayWithoutADirectionFindsTheColliderHoldingItsOrigin) {
  TestWorld world;
  engine::BoxCollider2D* house = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    engine::GameObject* o = s.CreateObject("House");
    o->transform->SetPosition({3.f, 1.f, 0.f});
    house = o->AddComponent<engine::BoxCollider2D>(engine::Vector2{2.f, 2.f});
    house->SetTrigger(true);
  });
  world.Frames(1);
  auto& physics = world.Scene().Physics();
  EXPECT_EQ(physics.Raycast({3.9f, 1.9f}, {}, 0.f).collider, house);
  EXPECT_FALSE(physics.Raycast({4.1f, 1.f}, {}, 0.f));
  EXPECT_FALSE(physics.Raycast({3.f, 1.f}, {}, 0.f, engine::ALL_LAYERS, false));
}
