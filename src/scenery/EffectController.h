#pragma once
// A pooled effect (blood, bone chips, skulls, smoke, hits, explosions) that puts itself away after
// its lifetime.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

class EffectController final : public engine::Behaviour, public IPooledObject {
 public:
  float aliveDuration = 1.f;  // seconds from spawn to put-away

  void OnObjectSpawn() override { Invoke(&EffectController::Deactive, aliveDuration, "Deactive"); }
  // Faces right again (spawns may mirror it) and goes back to its pool.
  void Deactive();
};
