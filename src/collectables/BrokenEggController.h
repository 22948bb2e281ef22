#pragma once
// One half of a shot egg: thrown to its side spinning, it fades out once it lies on the ground and
// goes back to its pool after its lifetime.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class Animator;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class BrokenEggController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;
  static constexpr const char* IS_FADING = "isFading";  // the animator's fade on the ground
  static constexpr float TORQUE = -15.f;                // times forceXDirection

  engine::Rigidbody2D* rigidBody = nullptr;
  engine::Animator* animator = nullptr;
  float forceXDirection = 1.f;  // -1 or +1: the side the half is thrown to
  float aliveDuration = 2.f;

  // The throw; also made once when the object first starts.
  void OnObjectSpawn() override;
  void Start() override { OnObjectSpawn(); }
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void Deactive();
};
