/*
 * Throws a pooled piece with a fixed push, mirrored by its facing, and deactivates it when its
 * time is up.
 */
#include "enemies/DummyBodyPartController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

void DummyBodyPartController::OnObjectSpawn() {
  if (rigidBody) {
    // A scale of 1 gives s = -1, so the defaults push (-3, 4) with torque 2; a scale of -1 gives
    // (3, 4) and -2.
    const float s = transform->LocalScale().x >= 0.f ? -1.f : 1.f;
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    rigidBody->AddForce({forceX * s, forceY}, engine::ForceMode2D::IMPULSE);
    rigidBody->AddTorque(-torque * s);
  }
  Invoke(&DummyBodyPartController::Deactivate, aliveDuration, "Deactivate");
}

void DummyBodyPartController::Deactivate() { gameObject->SetActive(false); }
