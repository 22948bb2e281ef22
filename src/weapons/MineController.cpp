/*
 * Tosses a pooled mine straight up and tracks whether it has landed. An enemy's touch or the end
 * of the lifetime switches it off, the touch spawning an explosion first.
 */
#include "weapons/MineController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "pools/EffectPooler.h"
#include "services/SoundManager.h"

void MineController::OnObjectSpawn() {
  // A mine put away while lying still counts as landed, so it goes back to its airborne state
  // before the toss.
  SetGround(false);
  if (rigidBody) {
    // Motion left from the last use would add to the impulse.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    rigidBody->AddForce({0.f, forceY}, engine::ForceMode2D::IMPULSE);
  }
  Invoke(&MineController::Deactivate, aliveDuration, "Deactivate");
}

void MineController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(GROUND_TAG)) SetGround(true);
}

void MineController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other->gameObject->CompareTag(ENEMY_TAG)) return;
  if (EffectPooler::Instance) EffectPooler::Instance->SpawnFromPool(EXPLOSION_TAG, transform->Position(), {});
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("explosion");
  gameObject->SetActive(false);
}

void MineController::Deactivate() { gameObject->SetActive(false); }

// Keeps the flag, the animation and the shadow in step; call this instead of setting isGround
// directly.
void MineController::SetGround(bool ground) {
  isGround = ground;
  if (animator) animator->SetBool("isGround", ground);
  if (shadow) shadow->SetActive(ground);
}
