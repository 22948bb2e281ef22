/*
 * Takes the SUV from its drop to the ride. OnObjectSpawn puts every state back to an unboarded car
 * facing left, the first touch of the ground opens boarding, and SetControl hands it to the
 * player. Until then Update does nothing; afterwards it turns key presses into isRunning and
 * isFacingRight, which Move, the animator and the wheels follow.
 */
#include "player/SUVController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "player/NullSafe.h"
#include "player/WheelController.h"
#include "services/SettingsManager.h"

namespace {

using null_safe::SetActive;

}  // namespace

void SUVController::OnObjectSpawn() {
  // The negative x scale and isFacingRight below must agree, as Drive changes both together.
  transform->SetLocalScale({-1.f, 1.f, 1.f});
  if (animator) animator->SetBool("isRunning", false);
  isControlled = false;
  isRunning = false;
  isFacingRight = false;
  minPosX = MIN_POS_X;
  maxPosX = MAX_POS_X;
  // Boarding stays shut while it falls; OnCollisionEnter2D opens it.
  if (engine::BoxCollider2D* trigger = BoardingTrigger()) trigger->SetEnabled(false);
  SetWheelsSpinning(false);
  SetActive(gun, true);
  SetActive(arrow, false);
  SetActive(shadow, false);
}

void SUVController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
  // A bump on the ground during the ride must not invite a second boarding.
  if (isControlled) return;
  if (engine::BoxCollider2D* trigger = BoardingTrigger()) trigger->SetEnabled(true);
  SetActive(arrow, true);
  SetActive(shadow, true);
}

void SUVController::SetControl() {
  isControlled = true;
  SetActive(gun, false);
  SetActive(arrow, false);
}

void SUVController::Update() {
  if (!isControlled) return;
  const engine::Input& input = GetEngine().input;
  const KeyBindings& keys = SettingsManager::CurrentKeys();
  if (keys.Down(input, KeyAction::MOVE_RIGHT)) Drive(true);
  if (keys.Down(input, KeyAction::MOVE_LEFT)) Drive(false);
  // Letting go counts only for the direction being driven. If left is pressed while right is held,
  // the car turns left, and releasing right then does not stop it.
  if ((keys.Up(input, KeyAction::MOVE_RIGHT) && isFacingRight) ||
      (keys.Up(input, KeyAction::MOVE_LEFT) && !isFacingRight))
    Stop();
  if (isRunning) Move();
  // Comes after the keys are handled, so the wheels start and stop in the same frame as the car.
  SetWheelsSpinning(isRunning);
}

void SUVController::Drive(bool facingRight) {
  isRunning = true;
  isFacingRight = facingRight;
  engine::Vector3 scale = transform->LocalScale();
  // Only the sign changes, so the size of the scale survives any number of turns.
  scale.x = facingRight ? std::fabs(scale.x) : -std::fabs(scale.x);
  transform->SetLocalScale(scale);
  if (animator) animator->SetBool("isRunning", true);
}

void SUVController::Stop() {
  isRunning = false;
  if (animator) animator->SetBool("isRunning", false);
}

void SUVController::Move() {
  engine::Vector3 position = transform->Position();
  // Only the limit ahead blocks the car: at x = 8 it cannot go right but can still drive back
  // left.
  if ((!isFacingRight && position.x <= minPosX) || (isFacingRight && position.x >= maxPosX)) return;
  position.x += (isFacingRight ? speed : -speed) * GetTime().deltaTime;
  transform->SetPosition(position);
}

// Null when there is no body or it has no box collider, so callers must check.
engine::BoxCollider2D* SUVController::BoardingTrigger() const {
  return body ? body->gameObject->GetComponent<engine::BoxCollider2D>() : nullptr;
}

void SUVController::SetWheelsSpinning(bool spinning) {
  for (WheelController* wheel : {leftWheel, rightWheel}) {
    if (wheel) wheel->SetEnabled(spinning);
  }
}
