/*
 * Drives walking and jumping through flags kept on the controller. SetMove and SetJump note what
 * the buttons ask for, and Walk turns that into steps and a delayed call of the controller's Jump.
 * TakeOff gives the upward impulse, FollowFall ends the jump state once he falls fast enough, and
 * Land puts him back on the ground. Reset has to run first, because it records the scale that
 * SetBodyFacing mirrors and the limits that HandleMovement checks.
 */
#include "player/StickmanMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "player/StickmanMachineForm.h"
#include "player/StickmanWings.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"
#include "tables/StickmanConstant.h"

using null_safe::SetActive;
using null_safe::SetBool;
using SC = StickmanController;

void StickmanMovement::Reset() {
  SC& s = controller_;
  // The current scale is taken as the right-facing one, so the body must not be mirrored when this
  // runs.
  s.localScaleX = s.transform->LocalScale().x;
  s.isFacingRight = true;
  s.canMove = true;
  s.isRunning = false;
  s.isGround = true;
  s.isJumping = false;
  s.isMovingLeft = false;
  s.isMovingRight = false;
  s.isButtonDoubleClicked = false;
  const bool home = s.IsHome();
  const float limit = home ? SC::HOME_POS_X_LIMIT : SC::LEVEL_POS_X_LIMIT;
  s.minPosX = -limit;
  s.maxPosX = limit;
  s.jumpForce = home ? StickmanConstant::HOME_JUMP_FORCE : StickmanConstant::BASIC_JUMP_FORCE;
}

void StickmanMovement::UpdateSpeed() {
  if (const GameInfoManager* info = GameInfoManager::Instance) {
    controller_.speed = info->GetCurrentSpeed() + info->GetSpeedBoostByItem();
  }
}

void StickmanMovement::SetMove(std::string_view direction, bool value) {
  if (direction == "left") {
    controller_.isMovingLeft = value;
  } else if (direction == "right") {
    controller_.isMovingRight = value;
  }
}

void StickmanMovement::SetJump(bool value) {
  // Both a request and its withdrawal count only on the ground and between jumps; once HandleJump
  // has set isJumping, passing false no longer cancels the jump.
  if (controller_.isGround && !controller_.isJumping) controller_.isButtonDoubleClicked = value;
}

void StickmanMovement::StopMoving() {
  controller_.isMovingLeft = false;
  controller_.isMovingRight = false;
}

void StickmanMovement::FollowFall() {
  SC& s = controller_;
  const float verticalSpeed = s.rigidBody ? s.rigidBody->Velocity().y : 0.f;
  if (s.animator) s.animator->SetFloat("verticalSpeed", verticalSpeed);
  if (s.isJumping && verticalSpeed <= SC::FALLING_SPEED) {
    s.isJumping = false;
    // The request is used up here; left set, it would start another jump as soon as he landed.
    s.isButtonDoubleClicked = false;
    SetBool(s.animator, "isJumping", false);
  }
}

void StickmanMovement::HandleMovement() {
  SC& s = controller_;
  if (s.isMovingRight) {
    s.isRunning = true;
    SetBodyFacing(true);
    SetBool(machine_.ActiveAnimator(), "isRunning", true);
  }
  // Checked second, so that with both buttons held left wins the facing.
  if (s.isMovingLeft) {
    s.isRunning = true;
    SetBodyFacing(false);
    SetBool(machine_.ActiveAnimator(), "isRunning", true);
  }
  // The blocks above have already turned him towards a held button, so this holds only when
  // neither button is held.
  if ((!s.isMovingRight && s.isFacingRight) || (!s.isMovingLeft && !s.isFacingRight)) {
    s.isRunning = false;
    SetBool(machine_.ActiveAnimator(), "isRunning", false);
  }
  // Between the jump request and the take-off canMove is false: he can still turn, but does not
  // step.
  if (!s.isRunning || !s.canMove) return;

  engine::Vector3 position = s.transform->Position();
  // Only steps outwards are refused, so he can walk back from a limit. The test comes before the
  // step: with maxPosX 10, a step of 0.2 from 9.9 ends at 10.1 and the next one is refused.
  if ((!s.isFacingRight && position.x <= s.minPosX) || (s.isFacingRight && position.x >= s.maxPosX)) return;
  const float stepSpeed = s.isTransformedToMachine ? s.speed / SC::MACHINE_SPEED_DIVISOR : s.speed;
  position.x += (s.isFacingRight ? 1.f : -1.f) * stepSpeed * s.GetTime().deltaTime;
  s.transform->SetPosition(position);
}

void StickmanMovement::SetBodyFacing(bool facingRight) {
  SC& s = controller_;
  s.isFacingRight = facingRight;
  const engine::Vector3 scale = s.transform->LocalScale();
  // Built from the recorded scale instead of flipping the current one, so calling this every frame
  // while a button is held does not turn him back and forth.
  s.transform->SetLocalScale({facingRight ? s.localScaleX : -s.localScaleX, scale.y, scale.z});
  // The bars' canvas turns back against the body, so that they stay readable.
  if (s.canvas) {
    s.canvas->SetLocalScale(
        {facingRight ? SC::CANVAS_SCALE : -SC::CANVAS_SCALE, SC::CANVAS_SCALE, SC::CANVAS_SCALE});
  }
}

void StickmanMovement::HandleJump() {
  SC& s = controller_;
  // isGround stays true until TakeOff, so during JUMP_DELAY it is isJumping that stops a second
  // jump from being booked.
  if (!s.isButtonDoubleClicked || !s.isGround || s.isJumping || s.isTransformedToMachine) return;
  s.isJumping = true;
  s.canMove = false;
  SetBool(s.animator, "isJumping", true);
  s.Invoke(&StickmanController::Jump, SC::JUMP_DELAY, "Jump");
}

void StickmanMovement::TakeOff() {
  SC& s = controller_;
  s.canMove = true;
  s.isGround = false;
  SetActive(s.shadow, false);
  if (s.rigidBody) s.rigidBody->AddForce({0.f, s.jumpForce}, engine::ForceMode2D::IMPULSE);
  wings_.TakeOff();
  StickmanFeedback::PlaySound(SoundConstant::SFX_JUMP);
}

void StickmanMovement::Land() {
  SC& s = controller_;
  // isGround is still false only when he comes down from a jump, so touching the floor while
  // standing makes no smoke. It must be tested before it is set below.
  if (!s.isGround && !s.IsHome()) {
    StickmanFeedback::SpawnEffect("Smoke",
                                  s.transform->Position() - engine::Vector3{0.f, SC::SMOKE_DEPTH, 0.f});
    wings_.Land();
  }
  s.isGround = true;
  // The machine form hides the shadow and TransformToStickman brings it back, so a landing as the
  // machine leaves it hidden.
  if (!s.isTransformedToMachine) SetActive(s.shadow, true);
}

void StickmanMovement::KickBall(const engine::Collision2D& collision) {
  if (!collision.rigidbody) return;
  const engine::Vector2 away =
      collision.gameObject->transform->Position().XY() - controller_.transform->Position().XY();
  const float distance = away.Magnitude();
  // Dividing by the distance leaves only the direction, so the kick is equally strong at any
  // distance: an offset of (3, 4) has length 5 and gives (0.6, 0.8). Positions that coincide give
  // no direction, and the ball is left alone.
  if (distance >= 0.00001f)
    collision.rigidbody->AddForce(away / distance * SC::BALL_KICK_IMPULSE, engine::ForceMode2D::IMPULSE);
}

void StickmanMovement::StandUp() {
  SC& s = controller_;
  s.canMove = true;
  s.isRunning = false;
  s.isGround = true;
  s.isJumping = false;
  SetBool(s.animator, "isRunning", false);
  SetBool(s.animator, "isJumping", false);
}
