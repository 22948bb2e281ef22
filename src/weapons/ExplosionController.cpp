/*
 * Deals a burst's damage through a trigger circle that has its own, separately timed end. The
 * spawn turns the circle on and schedules two calls, one to switch it off and one to put the whole
 * object away.
 */
#include "weapons/ExplosionController.h"

#include "enemies/WalkingEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "state/GameInfoManager.h"

void ExplosionController::OnObjectSpawn() {
  // The last use ended with the circle off, so without this a reused burst would hurt nothing.
  if (circleCollider) circleCollider->SetEnabled(true);
  Invoke(&ExplosionController::DeactiveCollider, DAMAGE_DURATION, "DeactiveCollider");
  Invoke(&ExplosionController::Deactivate, aliveDuration, "Deactivate");
}

void ExplosionController::OnTriggerEnter2D(engine::Collider2D* other) {
  // An enter reported once the circle is off does no damage.
  if (!circleCollider || !circleCollider->IsActiveAndEnabled()) return;
  if (!other->gameObject->CompareTag(ENEMY_TAG)) return;
  const GameInfoManager* info = GameInfoManager::Instance;
  // Looked up at the moment of the hit; without the manager the hit still lands, with zero damage.
  const float damage = info ? info->GetEquipmentDamage(equipmentName) : 0.f;
  const engine::Vector2 center = transform->Position().XY();
  const engine::Vector2 closest = other->ClosestPoint(center);
  HitEnemy(other, damage, {closest.x, closest.y, 0.f});
}

void ExplosionController::HitEnemy(engine::Collider2D* enemy, float damage, engine::Vector3 hitPosition) {
  if (auto* walker = enemy->gameObject->GetComponentInParent<WalkingEnemy>()) {
    walker->TakeDamage(damage, DAMAGE_TYPE::EXPLOSION, hitPosition);
  }
}

void ExplosionController::DeactiveCollider() {
  if (circleCollider) circleCollider->SetEnabled(false);
}

void ExplosionController::Deactivate() { gameObject->SetActive(false); }
