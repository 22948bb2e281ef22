/*
 * Switches the wings on and off, changing the flag, the wings object and the gravity together.
 * Reset looks up the animator that TakeOff and Land then drive, so it has to come first. Both
 * leave the animator alone while the wings are not in use.
 */
#include "player/StickmanWings.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"

using null_safe::SetActive;
using null_safe::SetBool;
using SC = StickmanController;

void StickmanWings::Reset() {
  SC& s = controller_;
  s.wingsAnimator = s.wings ? s.wings->GetComponent<engine::Animator>() : nullptr;
  s.isUsingWings = false;
}

void StickmanWings::Start() {
  SC& s = controller_;
  s.isUsingWings = true;
  SetActive(s.wings, true);
  if (s.rigidBody) s.rigidBody->SetGravityScale(SC::WINGS_GRAVITY_SCALE);
  s.Invoke(&StickmanController::ResetWings, SC::BOOST_DURATION, "ResetWings");
}

void StickmanWings::End() {
  SC& s = controller_;
  s.isUsingWings = false;
  SetActive(s.wings, false);
  // Gravity returns to the fixed scale of 1, not to whatever it was before Start.
  if (s.rigidBody) s.rigidBody->SetGravityScale(1.f);
}

void StickmanWings::TakeOff() {
  if (controller_.isUsingWings) SetBool(controller_.wingsAnimator, "isFlying", true);
}

void StickmanWings::Land() {
  if (controller_.isUsingWings) SetBool(controller_.wingsAnimator, "isFlying", false);
}
