/*
 * Sets up a small physics scene: a camera, a painted backdrop, a ground to land on, a stick figure
 * and a slow shower of crates. The entry function builds the scenery first, then the ground, then
 * hands the finished figure to the demo controls, and adds the crate dropper last. After that the
 * scene runs by itself, as the dropper books its own next call after each crate.
 */
#include "content/DemoScene.h"

#include "content/demo/DemoControls.h"
#include "content/pictures/DemoPictures.h"
#include "content/pictures/StickFigure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tables/Tags.h"

namespace content {
namespace {

constexpr float CRATE_SIDE = 0.5f;

// Drops a new crate from the sky every second, up to a limit.
class BoxRain final : public engine::Behaviour {
 public:
  // The picture is made once and shared by the crates' renderers. The same side length goes to the
  // collider, so what is seen and what collides stay the same size.
  void Awake() override { crate_ = DemoPictures::Crate(CRATE_SIDE); }
  void Start() override { Invoke(&BoxRain::DropBox, 1.f, "DropBox"); }
  void DropBox() {
    // The count goes up before the test, so calls 1 to 20 each drop a crate. Call 21 returns
    // before the Invoke below, which ends the chain.
    if (++dropped_ > 20) return;
    engine::GameObject* box = GetScene().CreateObject("Box");
    box->transform->SetPosition({GetRandom().Range(-4.f, 4.f), 6.f, 0.f});
    box->AddComponent<engine::Rigidbody2D>();
    box->AddComponent<engine::BoxCollider2D>(engine::Vector2{CRATE_SIDE, CRATE_SIDE});
    box->AddComponent<engine::SpriteRenderer>(crate_, 5);
    Invoke(&BoxRain::DropBox, 1.f, "DropBox");
  }

 private:
  engine::PictureRef crate_;
  int dropped_ = 0;
};

void BuildScenery(engine::Scene& scene) {
  engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
  cameraObject->tag = engine::Camera::MAIN_CAMERA_TAG;
  cameraObject->transform->SetPosition({0.f, 0.f, -10.f});
  cameraObject->AddComponent<engine::Camera>(5.f)->backgroundColor = engine::Color::Bytes(150, 200, 240);

  engine::GameObject* sun = scene.CreateObject("Sun");
  sun->transform->SetPosition({5.5f, 3.2f, 0.f});
  sun->AddComponent<engine::SpriteRenderer>(DemoPictures::Sun(), -20);

  engine::GameObject* hills = scene.CreateObject("Hills");
  hills->transform->SetPosition({0.f, -2.6f, 0.f});
  hills->AddComponent<engine::SpriteRenderer>(DemoPictures::Hills(24.f), -10);
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  BuildScenery(scene);

  const engine::Vector2 groundSize{20.f, 1.f};
  engine::GameObject* ground = scene.CreateObject("Ground");
  ground->tag = Tags::TRAIN_GROUND;
  ground->transform->SetPosition({0.f, -3.f, 0.f});
  ground->AddComponent<engine::BoxCollider2D>(groundSize);
  // The earth reaches below the collider to the bottom of the view.
  engine::GameObject* surface = scene.CreateObject("Surface", ground->transform);
  // Half the ground's height above its centre is the collider's top edge: -3 + 0.5 = -2.5. The
  // stickman is placed at that same height, so a change to the ground's size or position must move
  // him too.
  surface->transform->SetLocalPosition({0.f, groundSize.y * 0.5f, 0.f});
  surface->AddComponent<engine::SpriteRenderer>(DemoPictures::Ground(groundSize.x, 3.f), 0);

  AddDemoControls(scene, StickFigure::Build(scene, "Stickman", {-2.f, -2.5f, 0.f}));
  scene.CreateObject("Rain")->AddComponent<BoxRain>();
}

}  // namespace content
