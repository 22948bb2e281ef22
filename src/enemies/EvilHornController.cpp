#include "enemies/EvilHornController.h"

void EvilHornController::TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) {
  ++hitCount;
  lastDamage = damage;
  lastDamageType = type;
  lastHitPosition = hitPosition;
  health -= damage;
}
