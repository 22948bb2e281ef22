/*
 * Assembles a stick figure with a ZombieController and two trigger colliders, then adds a
 * component that restores its health. TargetDummy watches the controller's hitCount and refills
 * when it changes, so the controller must be handed over after both components exist.
 */
#include "content/testlevel/TargetDummy.h"

#include "content/pictures/StickFigure.h"
#include "enemies/ZombieController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "tables/Tags.h"

namespace content {
namespace {

constexpr float HEIGHT = 1.75f;

}  // namespace

void TargetDummy::Update() {
  // Testing for a difference rather than counting hits means that several hits between two updates
  // need just one refill.
  if (!zombie || zombie->hitCount == seenHits_) return;
  seenHits_ = zombie->hitCount;
  zombie->health = FULL_HEALTH;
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
  zombie->stats.health = TargetDummy::FULL_HEALTH;

  engine::GameObject* hitBox = scene.CreateObject("body", root->transform);
  hitBox->tag = Tags::ENEMY;
  // With a height of 1.75 the body box is centred at 0.735 and is 1.26 tall, reaching from 0.105
  // to 1.365. The head circle, centred at 1.54 with radius 0.21, starts at 1.33, so the two
  // overlap slightly and leave no gap at the neck.
  hitBox->transform->SetLocalPosition({0.f, HEIGHT * 0.42f, 0.f});
  hitBox->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.45f, HEIGHT * 0.72f})->SetTrigger(true);
  engine::GameObject* head = scene.CreateObject("head", root->transform);
  head->tag = Tags::ENEMY;
  head->transform->SetLocalPosition({0.f, HEIGHT * 0.88f, 0.f});
  head->AddComponent<engine::CircleCollider2D>(HEIGHT * 0.12f)->SetTrigger(true);

  root->AddComponent<TargetDummy>()->zombie = zombie;
  return root;
}

}  // namespace content
