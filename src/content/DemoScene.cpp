#include "content/DemoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {
namespace {

// Drops a new box from the sky every second, up to a limit.
class BoxRain final : public engine::Behaviour {
 public:
  void Start() override { Invoke(&BoxRain::DropBox, 1.f, "DropBox"); }
  void DropBox() {
    if (++dropped_ > 20) return;
    engine::GameObject* box = GetScene().CreateObject("Box");
    box->transform->SetPosition({GetRandom().Range(-4.f, 4.f), 6.f, 0.f});
    box->AddComponent<engine::Rigidbody2D>();
    box->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
    Invoke(&BoxRain::DropBox, 1.f, "DropBox");
  }

 private:
  int dropped_ = 0;
};

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  engine::GameObject* ground = scene.CreateObject("Ground");
  ground->tag = "TrainGround";
  ground->transform->SetPosition({0.f, -3.f, 0.f});
  ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{20.f, 1.f});
  scene.CreateObject("Rain")->AddComponent<BoxRain>();
}

}  // namespace content
