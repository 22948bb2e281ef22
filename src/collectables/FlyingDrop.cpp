#include "collectables/FlyingDrop.h"

#include "collectables/DropFlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

void FlyingDrop::SetMove() {
  isMoving = true;
  if (rigidBody) {
    rigidBody->SetGravityScale(0.f);
    // It leaves the ground along a straight line: nothing it had from the fall carries it along.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
  }
  SetShadowShown(false);
}

void FlyingDrop::Update() {
  if (!isMoving) return;
  // It vanishes on the frame after the one it arrives on.
  if (IsAt(*transform, desPos)) gameObject->SetActive(false);
  FlyTowards(*transform, desPos, speed * GetTime().deltaTime);
}

void FlyingDrop::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
  isGrounded = true;
  SetShadowShown(true);
}

void FlyingDrop::ResetDrop(engine::Vector2 iconPos) {
  desPos = iconPos;
  isGrounded = false;
  isMoving = false;
  speed = FLIGHT_SPEED;
  SetShadowShown(false);
  if (rigidBody) {
    // A copy taken back from its ring while still flying starts afresh.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    rigidBody->SetGravityScale(1.f);
  }
}

void FlyingDrop::AddImpulse(engine::Vector2 impulse) {
  if (rigidBody) rigidBody->AddForce(impulse, engine::ForceMode2D::IMPULSE);
}

void FlyingDrop::SetShadowShown(bool shown) {
  if (shadow) shadow->SetActive(shown);
}
