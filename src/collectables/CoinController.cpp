/*
 * Prices a coin and launches it from its pool: each spawn resets the flight state kept in
 * FlyingDrop, then throws the coin, then books its expiry.
 */
#include "collectables/CoinController.h"

#include <cmath>

#include "collectables/CoinIcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/LevelManager.h"

int CoinController::GetCoinValue() const {
  const float difficulty = LevelManager::Instance ? LevelManager::Instance->GetLevelDifficulty() : 1.f;
  // Rounding up means a fraction still pays: a value of 1 at difficulty 1.2 gives 2.
  return static_cast<int>(std::ceil(static_cast<float>(value) * difficulty));
}

void CoinController::OnObjectSpawn() {
  const engine::Vector2 here = transform->Position().XY();
  ResetDrop(CoinIcon::Instance ? CoinIcon::Instance->getWorldPosition()
                               : here + engine::Vector2{0.f, NO_ICON_RISE});
  // The throw has to follow ResetDrop, which zeroes the body's velocity and would cancel an
  // impulse given earlier.
  if (applyForce) {
    engine::Random& random = GetRandom();
    if (isBossGold) {
      const float x = random.Range(-BOSS_FORCE_X, BOSS_FORCE_X);
      const float y = random.Range(BOSS_MIN_FORCE_Y, BOSS_MAX_FORCE_Y);
      AddImpulse({x, y});
    } else {
      float x = random.Range(MIN_FORCE_X, MAX_FORCE_X);
      const float y = random.Range(MIN_FORCE_Y, MAX_FORCE_Y);
      if (random.Value() < 0.5f) x = -x;
      AddImpulse({x, y});
    }
  }
  Invoke(&CoinController::Deactivate, aliveDuration, "Deactivate");
}

void CoinController::Deactivate() { gameObject->SetActive(false); }
