#include "enemies/DummyHeadController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

void DummyHeadController::OnObjectSpawn() {
  if (rigidBody) {
    // Thrown away from the way the zombie faced (the spawn gave the head its facing).
    const float s = transform->LocalScale().x >= 0.f ? -1.f : 1.f;
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    rigidBody->AddForce({FORCE_X * s, FORCE_Y}, engine::ForceMode2D::IMPULSE);
    rigidBody->AddTorque(-TORQUE * s);
  }
  Invoke(&DummyHeadController::Deactivate, aliveDuration, "Deactivate");
}

void DummyHeadController::Deactivate() { gameObject->SetActive(false); }
