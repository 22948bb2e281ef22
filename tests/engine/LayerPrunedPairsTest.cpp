// The search for new contacts that passes over the layers a moved proxy never meets finds what
// Box2D's own search finds, in the same order, so the same contacts begin and end on the same steps.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerPrunedPairs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::LayerPrunedPairs;

constexpr int GROUND = 0;
constexpr int SHOTS = 5;
constexpr int FEET = 9;
constexpr int HIT_BOXES = 12;

// Every contact any logged object hears, in the order heard, with each side's name.
class SharedLog final : public engine::Behaviour {
 public:
  explicit SharedLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter2D(engine::Collider2D* other) override { Write("enter", other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Write("exit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { Write("touch", c.collider); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Write("leave", c.collider); }

 private:
  void Write(const char* what, const engine::Collider2D* other) {
    log_.push_back(gameObject->name + " " + what + " " + other->gameObject->name);
  }
  std::vector<std::string>& log_;
};

engine::GameObject* Object(engine::Scene& s, const std::string& name, int layer, engine::Vector2 at) {
  engine::GameObject* o = s.CreateObject(name);
  o->layer = layer;
  o->transform->SetPosition(at);
  return o;
}

// Two crowds walking through each other as zombies do (a foot on the body, hit boxes on children,
// none of them meeting another walker), shots flying through them, crates falling on them, and
// halfway the hit boxes made to meet one another.
struct Crowd {
  std::vector<std::string> log;
  std::vector<engine::Rigidbody2D*> bodies;
  std::vector<engine::GameObject*> walkers;
  std::vector<engine::GameObject*> spares;  // built switched off, to come in for walkers that go

  void Build(engine::Scene& s) {
    engine::PhysicsWorld& physics = s.Physics();
    for (int layer : {FEET, HIT_BOXES}) {
      physics.SetLayerCollision(FEET, layer, false);
      physics.SetLayerCollision(HIT_BOXES, layer, false);
    }
    physics.SetLayerCollision(SHOTS, FEET, false);
    physics.SetLayerCollision(SHOTS, SHOTS, false);
    Object(s, "ground", GROUND, {0.f, -0.5f})
        ->AddComponent<engine::BoxCollider2D>(engine::Vector2{80.f, 1.f});
    constexpr int WALKERS = 40;
    for (int i = 0; i < WALKERS; ++i) {
      const float side = i % 2 == 0 ? 1.f : -1.f;
      const float x = side * (2.f + 0.07f * static_cast<float>(i));
      engine::GameObject* walker = Object(s, "walker" + std::to_string(i), FEET, {x, 0.2f});
      auto* body = walker->AddComponent<engine::Rigidbody2D>();
      body->SetFreezeRotation(true);
      body->SetWalkVelocity({-side * (1.f + 0.01f * static_cast<float>(i)), 0.f});
      // The body's own object hears its children's contacts too: each part logs its own.
      engine::GameObject* foot = Object(s, walker->name + "/foot", FEET, {x, 0.2f});
      foot->transform->SetParent(walker->transform);
      foot->AddComponent<engine::CircleCollider2D>(0.2f);
      foot->AddComponent<SharedLog>(log);
      bodies.push_back(body);
      walkers.push_back(walker);
      for (int part = 0; part < 3; ++part) {
        engine::GameObject* box = Object(s, walker->name + "/box" + std::to_string(part), HIT_BOXES,
                                         {x, 0.5f + 0.4f * static_cast<float>(part)});
        box->transform->SetParent(walker->transform);
        box->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.4f, 0.5f})->SetTrigger(true);
        box->AddComponent<SharedLog>(log);
      }
    }
    for (int i = 0; i < 6; ++i) {
      const float side = i % 2 == 0 ? 1.f : -1.f;
      engine::GameObject* shot =
          Object(s, "shot" + std::to_string(i), SHOTS, {-side * 6.f, 0.6f + 0.2f * static_cast<float>(i)});
      auto* body = shot->AddComponent<engine::Rigidbody2D>();
      body->SetGravityScale(0.f);
      body->SetVelocity({side * 9.f, 0.f});
      shot->AddComponent<engine::CircleCollider2D>(0.05f)->SetTrigger(true);
      shot->AddComponent<SharedLog>(log);
      bodies.push_back(body);
    }
    for (int i = 0; i < 8; ++i) {
      engine::GameObject* crate =
          Object(s, "crate" + std::to_string(i), GROUND,
                 {-1.5f + 0.45f * static_cast<float>(i), 3.f + 0.3f * static_cast<float>(i)});
      bodies.push_back(crate->AddComponent<engine::Rigidbody2D>());
      crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.4f, 0.4f});
      crate->AddComponent<SharedLog>(log);
    }
    // Crates and shots that come in as walkers go, where the walkers stand: Box2D gives their
    // proxies the places in its tree that the walkers' feet and hit boxes leave.
    for (int i = 0; i < 8; ++i) {
      const bool crate = i % 2 == 0;
      engine::GameObject* spare = Object(s, "spare" + std::to_string(i), crate ? GROUND : SHOTS, {});
      bodies.push_back(spare->AddComponent<engine::Rigidbody2D>());
      if (crate) {
        spare->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.4f, 0.4f});
      } else {
        spare->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.f);
        spare->AddComponent<engine::CircleCollider2D>(0.05f)->SetTrigger(true);
      }
      spare->AddComponent<SharedLog>(log);
      spare->SetActive(false);
      spares.push_back(spare);
    }
  }

  // Walkers leave one by one, and in the same frame a spare comes in where another walker stands.
  void SwapOne(int i) {
    const auto at = static_cast<std::size_t>(i);
    walkers[at]->SetActive(false);
    const engine::Vector3 there = walkers[at + 2]->transform->Position();
    spares[at]->transform->SetPosition({there.x, there.y + 0.6f});
    spares[at]->SetActive(true);
    if (at % 2 == 1)
      spares[at]->GetComponent<engine::Rigidbody2D>()->SetVelocity({there.x < 0.f ? 6.f : -6.f, 0.f});
  }
};

struct Outcome {
  std::vector<std::string> log;
  std::vector<float> places;
  std::size_t meetingsBeforeTheSwitch = 0;
};

// With swaps, walkers go and spares come in their place during the first frames.
Outcome Play(bool pruned, bool swaps = false) {
  LayerPrunedPairs::SetEnabled(pruned);
  Outcome outcome;
  {
    TestWorld world;
    Crowd crowd;
    world.Load(2, [&](engine::Scene& s) { crowd.Build(s); });
    if (swaps) {
      for (int i = 0; i < static_cast<int>(crowd.spares.size()); ++i) {
        world.Frames(4);
        crowd.SwapOne(i);
      }
      world.Frames(28);
    } else {
      world.Frames(60);
    }
    outcome.meetingsBeforeTheSwitch = crowd.log.size();
    world.Scene().Physics().SetLayerCollision(HIT_BOXES, HIT_BOXES, true);
    world.Frames(60);
    outcome.log = crowd.log;
    for (engine::Rigidbody2D* body : crowd.bodies) {
      outcome.places.push_back(body->transform->Position().x);
      outcome.places.push_back(body->transform->Position().y);
    }
  }
  LayerPrunedPairs::SetEnabled(true);
  return outcome;
}

std::size_t Count(const std::vector<std::string>& log, const std::string& part) {
  std::size_t n = 0;
  for (const std::string& line : log) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

TEST(LayerPrunedPairs, TheLibrarysSearchForNewContactsLandsInTheProgram) {
  EXPECT_TRUE(LayerPrunedPairs::Active());
}

TEST(LayerPrunedPairs, TheSameContactsBeginAndEndInTheSameOrderAsWithTheLibrarysSearch) {
  const Outcome library = Play(false);
  const Outcome pruned = Play(true);
  // The scene does meet: shots in hit boxes, crates on the ground and on walkers' feet, and hit
  // boxes in one another once their layer meets itself; never a foot in a foot or a hit box.
  EXPECT_GT(Count(library.log, "shot"), 10u);
  EXPECT_GT(Count(library.log, "crate"), 4u);
  std::size_t boxesInBoxes = 0;
  for (std::size_t i = 0; i < library.log.size(); ++i) {
    const std::string& line = library.log[i];
    const std::string self = line.substr(0, line.find(' '));
    const std::string other = line.substr(line.rfind(' ') + 1);
    if (self.rfind("walker", 0) != 0 || other.rfind("walker", 0) != 0) continue;
    EXPECT_TRUE(i >= library.meetingsBeforeTheSwitch && Count({self, other}, "/box") == 2) << line;
    ++boxesInBoxes;
  }
  EXPECT_GT(boxesInBoxes, 20u) << "hit boxes met one another once their layer met itself";
  EXPECT_EQ(pruned.meetingsBeforeTheSwitch, library.meetingsBeforeTheSwitch);
  EXPECT_EQ(pruned.log, library.log);
  EXPECT_EQ(pruned.places, library.places) << "the same steps to the last bit";
}

// Box2D puts a new proxy where a gone one was in its tree: what the search knows of the layers
// there must follow (a crate in a walker's foot's place meets the other feet).
TEST(LayerPrunedPairs, ProxiesTakingThePlacesOfGoneOnesMeetAsWithTheLibrarysSearch) {
  const Outcome library = Play(false, true);
  const Outcome pruned = Play(true, true);
  EXPECT_GT(Count(library.log, "spare0 touch walker"), 0u) << "a spare crate lands on a walker's foot";
  EXPECT_GT(Count(library.log, "spare1 enter walker"), 0u) << "a spare shot flies into hit boxes";
  EXPECT_EQ(pruned.log, library.log);
  EXPECT_EQ(pruned.places, library.places) << "the same steps to the last bit";
}

// A world the engine does not filter (here Box2D's own filter of categories and masks) keeps the
// library's search, with its own rules.
TEST(LayerPrunedPairs, AWorldWithAnotherFilterKeepsTheLibrarysSearch) {
  b2World world(b2Vec2(0.f, 0.f));
  auto addBox = [&](float x, uint16 category, uint16 mask) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, 0.f);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.f;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
  };
  addBox(0.f, 1, 0xFFFF);
  addBox(0.4f, 1, 0xFFFF);
  addBox(0.8f, 2, 0xFFFE);  // stays out of category 1
  world.Step(1.f / 50.f, 8, 3);
  EXPECT_EQ(world.GetContactCount(), 1) << "the two boxes of one category, not the third";
}

}  // namespace
