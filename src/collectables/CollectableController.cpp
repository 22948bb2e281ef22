/*
 * Starts each spawn of a pooled item at rest, with its shadow hidden and its expiry booked;
 * touching the ground shows the shadow and leaves that timer running.
 */
#include "collectables/CollectableController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

void CollectableController::OnObjectSpawn() {
  // A copy taken back from its ring while still falling drops afresh.
  if (auto* body = gameObject->GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({});
    body->SetAngularVelocity(0.f);
  }
  // The shadow may still be showing from this copy's last landing.
  if (shadow) shadow->SetActive(false);
  Invoke(&CollectableController::Deactive, aliveDuration, "Deactive");
}

void CollectableController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
  if (shadow) shadow->SetActive(true);
}

void CollectableController::Deactive() { gameObject->SetActive(false); }
