/*
 * Extends the ordinary bullet's GetDamage, so HitEnemy still applies head shots and criticals to
 * the result.
 */
#include "weapons/PowerBulletController.h"

#include <cmath>

#include "tables/StickmanConstant.h"

float PowerBulletController::GetDamage() const {
  const float bullet = BulletController::GetDamage();
  if (isMachineBullet) return bullet;
  return std::ceil(bullet + PlayerDamage() * StickmanConstant::BASIC_POWER_DAMAGE_PERCENT);
}
