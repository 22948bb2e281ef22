#pragma once
// The electric aura of the damage boost: sticks to its target (the gun's muzzle) until it expires.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

namespace engine {
class Transform;
}

class DamageBoostEffectController final : public engine::Behaviour, public IPooledObject {
 public:
  float aliveDuration = 1.f;
  engine::Transform* target = nullptr;  // runtime: what it sticks to

  void OnObjectSpawn() override {
    Invoke(&DamageBoostEffectController::Deactivate, aliveDuration, "Deactivate");
  }
  void Update() override;
  void SetTarget(engine::Transform* newTarget) { target = newTarget; }
  void Deactivate();
};
