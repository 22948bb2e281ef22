/*
 * Gives a pooled piece one life: the spawn throws it at random and sets a timer, the first touch
 * of the ground makes a sound, and the timer puts the piece away again.
 */
#include "enemies/BodyPartController.h"

#include "enemies/EnemyEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "services/SoundConstant.h"

void BodyPartController::OnObjectSpawn() {
  if (rigidBody) {
    // A copy used before may still be tumbling: each throw starts from rest.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    engine::Random& random = GetRandom();
    const float x = random.Range(minForceX, maxForceX);
    // With the default ranges the push is always upwards, 3 to 6, while sideways it can go either
    // way.
    const float y = random.Range(minForceY, maxForceY);
    rigidBody->AddForce({x, y}, engine::ForceMode2D::IMPULSE);
    rigidBody->AddTorque(random.Range(minTorque, maxTorque));
  }
  // A reused copy still carries the flag of its last life and would stay silent.
  isSoundPlayed = false;
  Invoke(&BodyPartController::Deactivate, aliveDuration, "Deactivate");
}

void BodyPartController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (isSoundPlayed || !collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
  isSoundPlayed = true;
  // Either bone sound is about equally likely.
  EnemyEffects::PlaySound(GetRandom().Value() <= 0.5f ? SoundConstant::SFX_ZOMBIE_BONE_1
                                                      : SoundConstant::SFX_ZOMBIE_BONE_2);
}

void BodyPartController::Deactivate() {
  transform->SetLocalScale({1.f, 1.f, 1.f});
  gameObject->SetActive(false);
}
