#pragma once
// What coins and brains share: thrown out, collectable once they have touched the ground, and
// flying to their counter on the screen when the stickman collects them.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "tables/Tags.h"

namespace engine {
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class FlyingDrop : public engine::Behaviour {
 public:
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;
  static constexpr float FLIGHT_SPEED = 12.f;  // units per second, to the counter
  // Where a drop flies without a counter icon in the scene: straight up, out of view.
  static constexpr float NO_ICON_RISE = 15.f;

  engine::Rigidbody2D* rigidBody = nullptr;  // own body
  engine::GameObject* shadow = nullptr;      // ground shadow, shown only while lying on the ground
  float aliveDuration = 10.f;                // seconds before an uncollected drop vanishes
  bool isGrounded = false;                   // has touched the ground since it was spawned
  bool isMoving = false;                     // is flying to its counter
  float speed = FLIGHT_SPEED;
  engine::Vector2 desPos{};  // world position of the counter icon, fixed on spawn

  bool GetIsGrounded() const { return isGrounded; }
  // Collected by the stickman: starts the flight to the counter.
  void SetMove();

  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  FlyingDrop() = default;
  // Spawn: a fresh drop at rest that will fly to iconPos, shadow hidden, falling.
  void ResetDrop(engine::Vector2 iconPos);
  void AddImpulse(engine::Vector2 impulse);
  void SetShadowShown(bool shown);
};
