#pragma once
// The armoured SUV: falls from the sky facing left, can be boarded once it has landed, and is driven
// left and right with the keys A and D while the stickman rides it. Its firepower is the stickman's
// SUV gun; it does no damage by itself.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"
#include "tables/Tags.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class Transform;
struct Collision2D;
}  // namespace engine

class WheelController;

class SUVController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;
  // How far it may be driven either way.
  static constexpr float MIN_POS_X = -8.f;
  static constexpr float MAX_POS_X = 8.f;

  // Template data.
  engine::Animator* animator = nullptr;     // bool "isRunning"
  engine::Transform* body = nullptr;        // carries the boarding trigger (tagged "SUV") and the seat
  engine::GameObject* gun = nullptr;        // the mounted gun, until the driver takes it over
  engine::GameObject* arrow = nullptr;      // invites the player to board
  engine::Transform* controlPos = nullptr;  // where the driver sits
  engine::GameObject* shadow = nullptr;
  WheelController* leftWheel = nullptr;
  WheelController* rightWheel = nullptr;
  float speed = 3.f;  // world units per second

  bool isControlled = false;
  bool isRunning = false;
  bool isFacingRight = false;
  float minPosX = MIN_POS_X;
  float maxPosX = MAX_POS_X;

  // Dropped into the level: falling, not yet boardable.
  void OnObjectSpawn() override;
  void Update() override;
  // Landing makes it boardable.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // The stickman has boarded: the mounted gun and the arrow go (his arm shows the SUV gun now).
  void SetControl();
  bool GetRun() const { return isRunning; }

 private:
  engine::BoxCollider2D* BoardingTrigger() const;
  void Drive(bool facingRight);
  void Stop();
  void Move();
  void SetWheelsSpinning(bool spinning);
};
