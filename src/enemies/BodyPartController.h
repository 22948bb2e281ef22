#pragma once
// A loose copy of a part of an exploded zombie: thrown out with a random push and spin, it clatters
// once on the ground and goes back to its pool after a while.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class BodyPartController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;

  engine::Rigidbody2D* rigidBody = nullptr;
  // Ranges of the throw (impulse, N·s) and of the spin (torque over one step).
  float minForceX = -3.f;
  float maxForceX = 3.f;
  float minForceY = 3.f;
  float maxForceY = 6.f;
  float minTorque = -2.f;
  float maxTorque = 2.f;
  float aliveDuration = 3.f;
  bool isSoundPlayed = false;  // the clatter of this life has been heard

  void OnObjectSpawn() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // The template's scale back (a spawn multiplies it by the zombie's facing), then inactive.
  void Deactivate();
};
