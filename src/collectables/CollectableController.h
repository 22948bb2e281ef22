#pragma once
// A supply item dropped by the broken egg (wings, med kit, antidote, stim pack): falls, shows its
// shadow on the ground and vanishes if nobody takes it in time.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class CollectableController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;

  engine::GameObject* shadow = nullptr;  // ground shadow, shown once it has landed
  float aliveDuration = 12.f;            // seconds before an untaken item vanishes

  void OnObjectSpawn() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // The scheduled expiry.
  void Deactive();
};
