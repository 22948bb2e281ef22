#pragma once
// A mine dropped at the stickman's feet: tossed up, it comes to lie on the ground, and bursts into an
// explosion on the first enemy it touches, in the air or lying; untouched, it goes away after its
// lifetime.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class MineController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* ENEMY_TAG = Tags::ENEMY;
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;
  static constexpr const char* EXPLOSION_TAG = "MineExplosion";

  // Template data.
  engine::Rigidbody2D* rigidBody = nullptr;
  engine::Animator* animator = nullptr;  // bool "isGround": tumbling in the air, or lying and blinking
  engine::GameObject* shadow = nullptr;  // its own ground shadow, shown while it lies
  float forceY = 2.5f;                   // upward toss impulse, N·s
  float aliveDuration = 30.f;

  bool isGround = false;

  void OnObjectSpawn() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // The lifetime ran out: put away without exploding.
  void Deactivate();

  bool IsMineOnGround() const { return isGround; }

 private:
  void SetGround(bool ground);
};
