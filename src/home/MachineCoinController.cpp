/*
 * Runs one coin through repeated throws: Spawn puts it at the spout and throws it, the landing
 * shows its shadow and calls the pig, and Deactivate hides it again. The object itself stays
 * active throughout; only its two pictures are switched.
 */
#include "home/MachineCoinController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "home/PigHomeController.h"
#include "tables/Tags.h"

void MachineCoinController::Start() {
  rigidBody = gameObject->GetComponent<engine::Rigidbody2D>();
  // Without gravity the coin does not fall before its first throw; Spawn turns gravity on.
  if (rigidBody) rigidBody->SetGravityScale(0.f);
}

void MachineCoinController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::TRAIN_GROUND)) return;
  if (shadow) shadow->SetActive(true);
  if (PigHomeController::Instance) PigHomeController::Instance->StartCollecting();
}

void MachineCoinController::Spawn() {
  if (spawnPos) {
    const engine::Vector3 at = spawnPos->Position();
    if (rigidBody) {
      rigidBody->SetPosition({at.x, at.y});
    } else {
      transform->SetPosition(at);
    }
  }
  if (gold) gold->SetActive(true);
  if (shadow) shadow->SetActive(false);
  if (!rigidBody) return;
  // Speed left from the last throw would add to the impulse and change the arc.
  rigidBody->SetVelocity({0.f, 0.f});
  rigidBody->SetGravityScale(1.f);
  rigidBody->AddForce(THROW_IMPULSE, engine::ForceMode2D::IMPULSE);
}

void MachineCoinController::Deactivate() {
  if (gold) gold->SetActive(false);
  if (shadow) shadow->SetActive(false);
}
