#include "weapons/ShellController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"

// Throws a pooled shell with a random impulse and lets it sound once per launch. Each launch
// clears the motion and the sound flag left by the one before.
void ShellController::OnObjectSpawn() {
  rigidBody = gameObject->GetComponent<engine::Rigidbody2D>();
  if (rigidBody) {
    // A shell taken back from the ring while still flying starts its new throw at rest.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity(0.f);
    // Drawn separately for each axis, so shells differ in angle as well as in force.
    const float x = GetRandom().Range(minForceX, maxForceX);
    const float y = GetRandom().Range(minForceY, maxForceY);
    rigidBody->AddForce({x, y}, engine::ForceMode2D::IMPULSE);
    rigidBody->AddTorque(torque);
  }
  isSoundPlayed = false;
  Invoke(&ShellController::Deactivate, aliveDuration, "Deactivate");
}

void ShellController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The flag is raised at the first ground contact, so later bounces stay silent until the next
  // launch.
  if (isSoundPlayed || !collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_SHELL_DROP);
  isSoundPlayed = true;
}

void ShellController::Deactivate() { gameObject->SetActive(false); }
