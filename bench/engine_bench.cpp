// One engine frame of a scene with N active bodies that each carry a behaviour, next to a bare
// Box2D world stepping the same bodies. Reports the ratio and heap allocations per frame.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "backend/headless/DesktopPlatform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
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

// Bodies in a loose grid above a ground, falling and piling.
void Layout(int n, int i, float& x, float& y) {
  const int columns = 40;
  x = static_cast<float>(i % columns) * 1.1f - 22.f;
  y = 1.f + static_cast<float>(i / columns) * 1.1f + (n > 0 ? 0.f : 0.f);
}

void EngineFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::DesktopPlatform platform(std::filesystem::temp_directory_path() / "sticksiege-bench");
  engine::Log log;
  engine::Engine eng(platform, log);
  eng.sceneManager.Register(2, "Bench", [n](engine::Scene& s) {
    engine::GameObject* ground = s.CreateObject("Ground");
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{100.f, 1.f});
    for (int i = 0; i < n; ++i) {
      float x, y;
      Layout(n, i, x, y);
      engine::GameObject* o = s.CreateObject("Body");
      o->transform->SetPosition({x, y, 0.f});
      o->AddComponent<engine::Rigidbody2D>();
      o->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
      o->AddComponent<Wobble>();
    }
  });
  eng.sceneManager.LoadSceneImmediately(2);
  for (int i = 0; i < 120; ++i) eng.Frame(FRAME);  // warm up: pools, vectors, contacts settle
  const auto allocationsBefore = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    eng.Frame(FRAME);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
}

void BareBox2D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  b2World world(b2Vec2(0.f, -9.81f));
  world.SetContinuousPhysics(false);  // as the engine steps bodies that do not ask to be swept
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2PolygonShape groundShape;
  groundShape.SetAsBox(50.f, 0.5f);
  ground->CreateFixture(&groundShape, 0.f);
  for (int i = 0; i < n; ++i) {
    float x, y;
    Layout(n, i, x, y);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(0.25f, 0.25f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 4.f;  // a 0.5 × 0.5 box of mass 1
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
  }
  for (int i = 0; i < 120; ++i) world.Step(0.02f, 8, 3);
  for (auto _ : state) world.Step(0.02f, 8, 3);
}

}  // namespace

BENCHMARK(EngineFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2D)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
