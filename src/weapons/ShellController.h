#pragma once
// An empty shell thrown out of the gun with every shot: a small physics body that spins away and
// clinks once on the ground.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class ShellController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;

  engine::Rigidbody2D* rigidBody = nullptr;  // its own body, looked up at launch
  // Ranges of the launch impulse (world axes), its spin and its lifetime: template data.
  float minForceX = -1.f;
  float maxForceX = -0.5f;
  float minForceY = 1.f;
  float maxForceY = 2.f;
  float torque = 5.f;
  float aliveDuration = 2.f;
  bool isSoundPlayed = false;  // clinked since this launch

  // Launch: thrown out fresh (whatever it was doing), spinning, put away after its lifetime.
  void OnObjectSpawn() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void Deactivate();
};
