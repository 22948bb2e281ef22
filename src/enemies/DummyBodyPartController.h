#pragma once
// A loose piece of a zombie thrown with a set push (a club, a helmet, a wing): knocked backwards,
// away from where the zombie faced, spinning, and back to its pool after a while.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

class DummyBodyPartController final : public engine::Behaviour, public IPooledObject {
 public:
  engine::Rigidbody2D* rigidBody = nullptr;
  float forceX = 3.f;  // impulse, N·s, backwards
  float forceY = 4.f;
  float torque = 2.f;  // over one step
  float aliveDuration = 3.f;

  void OnObjectSpawn() override;
  void Deactivate();
};
