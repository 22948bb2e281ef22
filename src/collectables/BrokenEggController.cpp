/*
 * Throws a spawned egg sideways and up with spin, starts its fade on touching the ground, and
 * deactivates it on a timer that runs whether or not it lands.
 */
#include "collectables/BrokenEggController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

void BrokenEggController::OnObjectSpawn() {
  // Clears the flag a ground hit set during an earlier use.
  if (animator) animator->SetBool(IS_FADING, false);
  if (rigidBody) {
    // Thrown fresh, whatever it was doing (the first start throws it again).
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    engine::Random& random = GetRandom();
    // The sign picks the side: a direction of -1 gives x between -2 and -1.
    const float x = forceXDirection * random.Range(1.f, 2.f);
    const float y = random.Range(1.5f, 2.5f);
    rigidBody->AddForce({x, y}, engine::ForceMode2D::IMPULSE);
    rigidBody->AddTorque(forceXDirection * TORQUE);
  }
  Invoke(&BrokenEggController::Deactive, aliveDuration, "Deactive");
}

void BrokenEggController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
  if (animator) animator->SetBool(IS_FADING, true);
}

void BrokenEggController::Deactive() { gameObject->SetActive(false); }
