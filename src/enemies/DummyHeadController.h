#pragma once
// The loose head of a beheaded zombie: knocked backwards, away from where the zombie faced, spinning,
// and back to its pool after a while.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

class DummyHeadController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr float FORCE_X = 5.5f;  // impulse, N·s
  static constexpr float FORCE_Y = 2.5f;
  static constexpr float TORQUE = 25.f;  // over one step

  engine::Rigidbody2D* rigidBody = nullptr;
  float aliveDuration = 3.f;

  void OnObjectSpawn() override;
  void Deactivate();
};
