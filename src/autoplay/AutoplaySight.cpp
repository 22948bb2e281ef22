#include "autoplay/AutoplaySight.h"

#include "collectables/CollectableController.h"
#include "collectables/EggController.h"
#include "collectables/FlyingDrop.h"
#include "enemies/EvilHornController.h"
#include "enemies/ZombieController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tables/Tags.h"

namespace {

constexpr const char* ENEMY_TAG = Tags::ENEMY;
constexpr const char* HEAD_NAME = "head";

bool IsLive(const engine::Component* component) { return component && component->IsActiveAndEnabled(); }

// The enemy's hit colliders under it: its head's, and the first other one.
void FindHitColliders(const engine::Transform& root, engine::Collider2D*& head, engine::Collider2D*& body) {
  for (engine::Transform* child : root.Children()) {
    engine::GameObject* object = child->gameObject;
    if (object->CompareTag(ENEMY_TAG)) {
      if (auto* collider = object->GetComponent<engine::Collider2D>()) {
        if (object->name == HEAD_NAME) {
          if (!head) head = collider;
        } else if (!body) {
          body = collider;
        }
      }
    }
    FindHitColliders(*child, head, body);
  }
}

// Most objects are bones and pictures: one look at their components rules them out.
bool HasBehaviour(const engine::GameObject& object) {
  for (const auto& component : object.Components()) {
    if (dynamic_cast<const engine::Behaviour*>(component.get())) return true;
  }
  return false;
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void AutoplaySight::Survey(const engine::Scene& scene) {
  known_.clear();
  drops_.clear();
  supplies_.clear();
  eggs_.clear();
  for (const auto& object : scene.Objects()) {
    if (!HasBehaviour(*object)) continue;
    AddEnemy(*object);
    if (auto* drop = object->GetComponent<FlyingDrop>()) drops_.push_back(drop);
    if (auto* supply = object->GetComponent<CollectableController>()) supplies_.push_back(supply);
    if (auto* egg = object->GetComponent<EggController>()) eggs_.push_back(egg);
  }
  enemies_.reserve(known_.size());
  pickUps_.reserve(drops_.size() + supplies_.size());
  surveyedObjects_ = scene.Objects().size();
  surveyedScene_ = &scene;
}

void AutoplaySight::AddEnemy(engine::GameObject& object) {
  Known known;
  known.zombie = object.GetComponent<ZombieController>();
  if (!known.zombie) known.boss = object.GetComponent<EvilHornController>();
  if (!known.zombie && !known.boss) return;
  FindHitColliders(*object.transform, known.head, known.body);
  known.rigidBody = object.GetComponent<engine::Rigidbody2D>();
  known_.push_back(known);
}

void AutoplaySight::Look(const engine::Scene& scene, float groundY, float now) {
  groundY_ = groundY;
  lookTime_ = now;
  // Scenes make their objects up front and keep them; only a change in their number asks for a new survey.
  if (surveyedScene_ != &scene || surveyedObjects_ != scene.Objects().size()) Survey(scene);
  enemies_.clear();
  for (const Known& known : known_) See(known);

  pickUps_.clear();
  for (const FlyingDrop* drop : drops_) {
    if (IsLive(drop) && drop->isGrounded && !drop->isMoving)
      pickUps_.push_back(Flat(drop->transform->Position()));
  }
  // A supply item shows its shadow once it lies on the ground.
  for (const CollectableController* supply : supplies_) {
    if (IsLive(supply) && supply->shadow && supply->shadow->ActiveInHierarchy()) {
      pickUps_.push_back(Flat(supply->transform->Position()));
    }
  }
  hasEgg_ = false;
  for (const EggController* egg : eggs_) {
    if (!IsLive(egg)) continue;
    hasEgg_ = true;
    const auto* collider = egg->gameObject->GetComponentInChildren<engine::Collider2D>();
    eggPosition_ = collider ? collider->GetBounds().center : Flat(egg->transform->Position());
    break;
  }
}

void AutoplaySight::See(const Known& known) {
  const engine::Behaviour* behaviour = known.zombie ? static_cast<const engine::Behaviour*>(known.zombie)
                                                    : static_cast<const engine::Behaviour*>(known.boss);
  if (!IsLive(behaviour)) return;
  // A dead enemy's body stays a while, but it is out of the fight.
  const bool dead = known.zombie ? known.zombie->GetIsDead() || known.zombie->health <= 0.f
                                 : known.boss->GetIsDead() || known.boss->health <= 0.f;
  if (dead) return;
  Enemy enemy;
  enemy.isBoss = known.boss != nullptr;
  enemy.position = Flat(behaviour->transform->Position());
  enemy.isAirborne = enemy.position.y > groundY_ + AIRBORNE_HEIGHT;
  if (IsLive(known.head)) {
    enemy.aimPoint = known.head->GetBounds().center;
  } else if (IsLive(known.body)) {
    enemy.aimPoint = known.body->GetBounds().center;
  } else {
    return;  // nothing left to hit
  }
  if (IsLive(known.rigidBody)) enemy.velocity = known.rigidBody->Velocity();
  enemies_.push_back(enemy);
}
