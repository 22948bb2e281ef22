/*
 * Seats the stickman in the SUV whose trigger he touched, and later takes him off. Board attaches
 * him to the car's body, makes his rigid body kinematic and books ResetSUV; GetOff detaches him,
 * restores the physics, leg order and gun, and hides the car. The controller's suv links the two
 * calls.
 */
#include "player/StickmanSUVRide.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/NullSafe.h"
#include "player/RightHandController.h"
#include "player/SUVController.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "services/SoundConstant.h"

using null_safe::SetActive;
using null_safe::SetBool;
using null_safe::SetSortingOrder;
using SC = StickmanController;

void StickmanSUVRide::Reset() {
  controller_.suv = nullptr;
  controller_.isUsingSUV = false;
}

void StickmanSUVRide::Board(engine::Collider2D* trigger) {
  SC& s = controller_;
  s.isUsingSUV = true;
  s.isRunning = false;
  SetBool(s.animator, "isUsingSUV", true);
  SetBool(s.animator, "isJumping", false);
  SetBool(s.animator, "isRunning", false);

  // The trigger's parent is taken as the car, or the trigger's own object when it has no parent.
  engine::Transform* root = trigger->transform->Parent();
  s.suv = root ? root->gameObject : trigger->gameObject;
  SUVController* car = s.suv->GetComponent<SUVController>();
  if (car && car->controlPos) s.transform->SetPosition(car->controlPos->Position());
  if (car && car->body) s.transform->SetParent(car->body, true);
  // Set after the parent has changed, because a local scale is relative to the parent.
  s.transform->SetLocalScale(SC::SUV_SEAT_SCALE);
  SetSortingOrder(s.lowerLeftLeg, SC::SUV_LOWER_LEG_ORDER);
  SetSortingOrder(s.lowerRightLeg, SC::SUV_LOWER_LEG_ORDER);
  if (s.rigidBody) {
    // A kinematic body ignores forces but still moves by its velocity, so that is cleared as well.
    s.rigidBody->SetVelocity({});
    s.rigidBody->SetType(engine::BodyType::KINEMATIC);
  }
  if (RightHandController::Instance) RightHandController::Instance->SwitchToSUV();
  trigger->SetEnabled(false);
  if (car) car->SetControl();
  SetActive(s.shadow, false);
  s.Invoke(&StickmanController::ResetSUV, SC::BOOST_DURATION, "ResetSUV");
  StickmanFeedback::PlaySound(SoundConstant::SFX_PICK_UP_ITEM);
}

void StickmanSUVRide::GetOff() {
  SC& s = controller_;
  s.isUsingSUV = false;
  SetBool(s.animator, "isUsingSUV", false);
  if (s.suv) {
    // He takes over the car's running state, which must be read before suv is cleared below.
    if (const SUVController* car = s.suv->GetComponent<SUVController>()) s.isRunning = car->isRunning;
    SetBool(s.animator, "isRunning", s.isRunning);
  }
  // Detached before the car is switched off, or as its child he would vanish with it.
  s.transform->SetParent(nullptr, true);
  if (s.rigidBody) s.rigidBody->SetType(engine::BodyType::DYNAMIC);
  SetSortingOrder(s.lowerLeftLeg, SC::LOWER_LEG_ORDER);
  SetSortingOrder(s.lowerRightLeg, SC::LOWER_LEG_ORDER);
  if (RightHandController::Instance) RightHandController::Instance->SwitchToLastUsedGun();
  SetActive(s.suv, false);
  s.suv = nullptr;
}
