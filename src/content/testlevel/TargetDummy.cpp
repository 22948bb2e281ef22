#include "content/testlevel/TargetDummy.h"

#include "content/pictures/StickFigure.h"
#include "content/ui/Widgets.h"
#include "enemies/ZombieController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

constexpr float HEIGHT = 1.75f;
constexpr float CANVAS_SCALE = 0.01f;  // world units per canvas unit of the health text

}  // namespace

void TargetDummy::Update() {
  if (!zombie) return;
  if (zombie->health <= 0.f) zombie->health = FULL_HEALTH;
  if (zombie->health == shown_ || !healthText) return;
  shown_ = zombie->health;
  healthText->text = engine::TextFormat::Format("{0}", zombie->health);
}

engine::GameObject* BuildTargetDummy(engine::Scene& scene, engine::Vector3 feet) {
  StickFigureDef look;
  look.color = engine::Color::Bytes(70, 140, 60);
  look.height = HEIGHT;
  look.lineWidth = 0.1f;
  look.sortingOrder = 80;
  engine::GameObject* root = StickFigure::Build(scene, "Target Dummy", feet, look);
  // Facing the stickman, who starts on the left.
  root->transform->SetLocalScale({-1.f, 1.f, 1.f});
  auto* zombie = root->AddComponent<ZombieController>();
  zombie->health = TargetDummy::FULL_HEALTH;

  engine::GameObject* hitBox = scene.CreateObject("body", root->transform);
  hitBox->tag = "Enemy";
  hitBox->transform->SetLocalPosition({0.f, HEIGHT * 0.42f, 0.f});
  hitBox->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.45f, HEIGHT * 0.72f})->SetTrigger(true);
  engine::GameObject* head = scene.CreateObject("head", root->transform);
  head->tag = "Enemy";
  head->transform->SetLocalPosition({0.f, HEIGHT * 0.88f, 0.f});
  head->AddComponent<engine::CircleCollider2D>(HEIGHT * 0.12f)->SetTrigger(true);

  engine::GameObject* canvasObject = scene.CreateObject("Health Canvas", root->transform);
  canvasObject->transform->SetLocalPosition({0.f, HEIGHT + 0.35f, 0.f});
  canvasObject->transform->SetLocalScale({-CANVAS_SCALE, CANVAS_SCALE, 1.f});  // unmirrored under the root
  auto* canvas = canvasObject->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
  canvas->SetSize({200.f, 60.f});
  auto* dummy = root->AddComponent<TargetDummy>();
  dummy->zombie = zombie;
  dummy->healthText = MakeText(scene, "Health", canvasObject->transform, {0.5f, 0.5f}, {}, {200.f, 60.f}, "",
                               48.f, engine::Color::Bytes(255, 235, 120));
  return root;
}

}  // namespace content
