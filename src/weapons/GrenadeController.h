#pragma once
// A thrown grenade: flies off in the thrower's facing with a spin and a ground shadow, and bursts
// into an explosion on the first enemy it touches; untouched, it goes away after its lifetime.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class GrenadeController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* ENEMY_TAG = Tags::ENEMY;
  static constexpr const char* SHADOW_TAG = "Shadow";
  static constexpr const char* EXPLOSION_TAG = "GrenadeExplosion";

  // Template data.
  engine::Rigidbody2D* rigidBody = nullptr;
  float forceX = 4.f;  // launch impulse, N·s, towards the facing
  float forceY = 5.f;
  float torque = -0.05f;  // spin impulse of a throw to the right (negative turns clockwise)
  float aliveDuration = 2.5f;

  // The ground shadow taken for the current throw.
  engine::GameObject* shadow = nullptr;

  // Launch: the spawn's horizontal scale (+1 or -1) gives the direction.
  void OnObjectSpawn() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // The lifetime ran out: put away without exploding.
  void Deactivate();

 private:
  // Back to the pool, facing right again so that the next spawn alone decides the direction.
  void Hide();
};
