#pragma once
// The burst of a grenade, a mine or the SUV: for its first half second its circle hurts every enemy
// collider that enters it with the ability's damage; then it is only a picture until it goes away.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine

class ExplosionController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* ENEMY_TAG = Tags::ENEMY;
  // Seconds from the burst during which the circle hurts.
  static constexpr float DAMAGE_DURATION = 0.5f;

  // Template data.
  std::string equipmentName = "Grenade";  // whose damage it deals: "Mine", "Grenade" or "SUV"
  float aliveDuration = 1.f;
  engine::CircleCollider2D* circleCollider = nullptr;  // the trigger that finds the enemies

  void OnObjectSpawn() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // The circle stops hurting.
  void DeactiveCollider();
  void Deactivate();

 private:
  // Hands the hit to the zombie or the boss above the collider; anything else takes none.
  void HitEnemy(engine::Collider2D* enemy, float damage, engine::Vector3 hitPosition);
};
