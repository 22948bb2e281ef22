// One engine frame of a scene with N active bodies that each carry a behaviour, next to a bare
// Box2D world stepping the same bodies (goal: the engine at most 1.5 times the bare world), in three
// settings: a falling pile, bodies that stay awake (drifting apart without gravity) and bodies that
// sleep (resting apart on the ground). A second bare case does the behaviour's work too, in plain
// loops, so the engine's own part can be read apart from the game's. Reports heap allocations per
// frame.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <vector>

#include "AllocationCounter.h"
#include "backend/headless/DesktopPlatform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float FRAME = 1.f / 50.f;  // one fixed step per frame, so the two sides step alike

// A little work per frame, as a game behaviour has.
class Wobble final : public engine::Behaviour {
 public:
  void FixedUpdate() override { phase += 0.02f; }
  void Update() override {
    if (transform->Position().y < -50.f) transform->SetPosition({0.f, 10.f, 0.f});
  }
  float phase = 0.f;
};

enum class Setting { PILE = 0, AWAKE = 1, ASLEEP = 2 };

// Frames stepped before the timing: the pile settles, the resting bodies fall asleep.
constexpr int WARM_UP_FRAMES = 120;

// PILE: a loose grid above the ground, falling and piling. AWAKE: a row of bodies in the air, apart
// from one another. ASLEEP: the same row a little above the ground, falling onto it.
void Layout(Setting setting, int i, float& x, float& y) {
  if (setting == Setting::PILE) {
    const int columns = 40;
    x = static_cast<float>(i % columns) * 1.1f - 22.f;
    const int row = i / columns;
    y = 1.f + static_cast<float>(row) * 1.1f;
    return;
  }
  x = static_cast<float>(i) * 1.5f - 750.f;
  y = setting == Setting::AWAKE ? 3.f : 0.75f;
}

// Awake bodies drift sideways together without gravity and never touch.
constexpr float DRIFT = 0.5f;

// How many of the bodies are awake while timed (both sides must agree).
void AwakeCount(benchmark::State& state, b2World& world) {
  int awake = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++awake;
  }
  state.counters["awake"] = awake;
}

void EngineFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto setting = static_cast<Setting>(state.range(1));
  engine::DesktopPlatform platform(std::filesystem::temp_directory_path() / "sticksiege-bench");
  engine::Log log;
  engine::Engine eng(platform, log);
  eng.sceneManager.Register(2, "Bench", [n, setting](engine::Scene& s) {
    engine::GameObject* ground = s.CreateObject("Ground");
    ground->AddComponent<engine::BoxCollider2D>(
        engine::Vector2{setting == Setting::PILE ? 100.f : 1600.f, 1.f});
    if (setting == Setting::AWAKE) s.Physics().SetGravity({0.f, 0.f});
    for (int i = 0; i < n; ++i) {
      float x, y;
      Layout(setting, i, x, y);
      engine::GameObject* o = s.CreateObject("Body");
      o->transform->SetPosition({x, y, 0.f});
      auto* body = o->AddComponent<engine::Rigidbody2D>();
      o->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
      o->AddComponent<Wobble>();
      if (setting == Setting::AWAKE) body->SetVelocity({DRIFT, 0.f});
    }
  });
  eng.sceneManager.LoadSceneImmediately(2);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) eng.Frame(FRAME);  // warm up: pools, vectors, contacts settle
  const auto allocationsBefore = bench::AllocationCount();
  std::int64_t frames = 0;
  for ([[maybe_unused]] auto _ : state) {
    eng.Frame(FRAME);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
  AwakeCount(state, eng.ActiveScene()->Physics().World());
}

// The bare world of the same bodies; `bodies` gets them in order.
void BuildBareWorld(b2World& world, int n, Setting setting, std::vector<b2Body*>& bodies) {
  world.SetContinuousPhysics(false);  // as the engine steps bodies that do not ask to be swept
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2PolygonShape groundShape;
  groundShape.SetAsBox(setting == Setting::PILE ? 50.f : 800.f, 0.5f);
  ground->CreateFixture(&groundShape, 0.f);
  for (int i = 0; i < n; ++i) {
    float x, y;
    Layout(setting, i, x, y);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.angularDamping = 0.05f;  // as the engine's bodies
    if (setting == Setting::AWAKE) def.linearVelocity.Set(DRIFT, 0.f);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(0.25f, 0.25f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 4.f;  // a 0.5 × 0.5 box of mass 1
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }
}

b2Vec2 Gravity(Setting setting) { return setting == Setting::AWAKE ? b2Vec2(0.f, 0.f) : b2Vec2(0.f, -9.81f); }

void BareBox2D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto setting = static_cast<Setting>(state.range(1));
  b2World world(Gravity(setting));
  std::vector<b2Body*> bodies;
  BuildBareWorld(world, n, setting, bodies);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) world.Step(0.02f, 8, 3);
  for ([[maybe_unused]] auto _ : state) world.Step(0.02f, 8, 3);
  AwakeCount(state, world);
}

// Wobble's work for one body of a game written straight on Box2D: its own object beside the body.
struct BareWobble {
  b2Body* body;
  float phase = 0.f;
};

// The bare world with the same work per body as Wobble's, done the plain way: one loop over the
// game's objects before the step and one after. BareBox2D does none of the game's work while the
// engine's frame calls Wobble twice per body, so EngineFrame against this case is what the engine
// itself adds; against BareBox2D it is the engine and the game's work together.
void BareBox2DWithGameWork(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto setting = static_cast<Setting>(state.range(1));
  b2World world(Gravity(setting));
  std::vector<b2Body*> bodies;
  BuildBareWorld(world, n, setting, bodies);
  std::vector<BareWobble> wobbles;
  wobbles.reserve(bodies.size());
  for (b2Body* body : bodies) wobbles.push_back({body});
  benchmark::DoNotOptimize(wobbles.data());  // the phases are kept, as the engine's are
  const auto frame = [&world, &wobbles] {
    for (BareWobble& w : wobbles) w.phase += 0.02f;
    world.Step(0.02f, 8, 3);
    for (BareWobble& w : wobbles) {
      if (w.body->GetPosition().y < -50.f) w.body->SetTransform({0.f, 10.f}, 0.f);
    }
  };
  for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
  for ([[maybe_unused]] auto _ : state) frame();
  AwakeCount(state, world);
}

}  // namespace

// Arguments: bodies; setting (0 a falling pile, 1 awake, 2 asleep).
BENCHMARK(EngineFrame)
    ->ArgNames({"bodies", "setting"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2D)
    ->ArgNames({"bodies", "setting"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2DWithGameWork)
    ->ArgNames({"bodies", "setting"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
