/*
 * Turns trigger contacts into single strikes. Entering counts a stickman's colliders, and only the
 * first one spawns the effect and deals damage. Leaving counts down and forgets him at zero, so
 * his next contact strikes again.
 */
#include "enemies/ZombieWeaponController.h"

#include <algorithm>

#include "enemies/EnemyEffects.h"
#include "enemies/EnemyRules.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "player/StickmanController.h"

// Overwrites damage, so a second call would scale the scaled value again. Without a level the
// configured value stands.
void ZombieWeaponController::LoadDamage() {
  if (const LevelManager* level = EnemyRules::Level())
    damage = EnemyRules::Scaled(damage, EnemyRules::Difficulty(*level));
}

void ZombieWeaponController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other->gameObject->CompareTag(PLAYER_TAG) || isBody) return;
  auto* stickman = other->gameObject->GetComponentInParent<StickmanController>();
  auto entry = std::find_if(touching_.begin(), touching_.end(),
                            [stickman](const auto& e) { return e.first == stickman; });
  if (entry != touching_.end()) {
    ++entry->second;
    return;
  }
  touching_.emplace_back(stickman, 1);
  const engine::Vector3 weapon = transform->Position();
  const engine::Vector2 point = other->ClosestPoint(weapon.XY());
  const engine::Vector3 hitPosition{point.x, point.y, 0.f};
  EnemyEffects::SpawnEffect("Hit_A", hitPosition);
  if (stickman) stickman->TakeDamage(damage, hitPosition);
}

void ZombieWeaponController::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other->gameObject->CompareTag(PLAYER_TAG)) return;
  const auto* stickman = other->gameObject->GetComponentInParent<StickmanController>();
  auto entry = std::find_if(touching_.begin(), touching_.end(),
                            [stickman](const auto& e) { return e.first == stickman; });
  if (entry == touching_.end()) return;
  // With two colliders inside, the count goes 2, 1, 0, and the entry is dropped when the last one
  // leaves.
  if (--entry->second <= 0) touching_.erase(entry);
}
