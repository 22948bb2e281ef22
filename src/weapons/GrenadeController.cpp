/*
 * Throws a pooled grenade with a single impulse and ends it in one of two ways: the touch of an
 * enemy spawns the explosion, the end of the lifetime does not. Both ways go through Hide, which
 * resets the scale that the launch reads.
 */
#include "weapons/GrenadeController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pools/EffectPooler.h"
#include "services/SoundManager.h"

void GrenadeController::OnObjectSpawn() {
  // The sign turns both push and spin: at scale -1 the default values give an impulse of (-4, 5)
  // and a torque of 0.05.
  const float direction = transform->LocalScale().x >= 0.f ? 1.f : -1.f;
  if (rigidBody) {
    // A pooled grenade keeps the motion it was put away with.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    rigidBody->AddForce({direction * forceX, forceY}, engine::ForceMode2D::IMPULSE);
    rigidBody->AddTorque(direction * torque, engine::ForceMode2D::IMPULSE);
  }
  shadow =
      EffectPooler::Instance ? EffectPooler::Instance->SpawnShadowFromPool(SHADOW_TAG, gameObject) : nullptr;
  Invoke(&GrenadeController::Deactivate, aliveDuration, "Deactivate");
}

void GrenadeController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other->gameObject->CompareTag(ENEMY_TAG)) return;
  if (EffectPooler::Instance) EffectPooler::Instance->SpawnFromPool(EXPLOSION_TAG, transform->Position(), {});
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("explosion");
  if (shadow) shadow->SetActive(false);
  Hide();
}

void GrenadeController::Deactivate() { Hide(); }

void GrenadeController::Hide() {
  engine::Vector3 scale = transform->LocalScale();
  // Dropping the sign keeps the size, so -1 becomes 1.
  scale.x = std::fabs(scale.x);
  transform->SetLocalScale(scale);
  gameObject->SetActive(false);
}
