#pragma once
// A zombie. For now only what a shot needs: its health and the record of the last hit it took; the
// walking, attacks, deaths and drops come with the zombies themselves.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "tables/DAMAGE_TYPE.h"

class ZombieController : public engine::Behaviour {
 public:
  float health = 100.f;

  // The last hit taken, and how many there were.
  int hitCount = 0;
  float lastDamage = 0.f;
  DAMAGE_TYPE lastDamageType = DAMAGE_TYPE::NORMAL;
  engine::Vector3 lastHitPosition{};

  // A hit of damage (a whole number) of kind type at hitPosition (world).
  void TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition);
};
