/*
 * Moves the pig between the landed coin and its home place, steered by two flags. StartCollecting
 * sets it running left, the trigger on the coin turns it round, and Update ends the run at home
 * and starts the miner's next cycle. Thus miner, coin and pig keep each other going in a loop.
 */
#include "home/PigHomeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "home/MachineCoinController.h"
#include "home/MinerController.h"
#include "pools/UIPooler.h"

void PigHomeController::Start() {
  animator = gameObject->GetComponent<engine::Animator>();
  isRunning = false;
  isGoldPicked = false;
  // Kept as the base for mirroring. Using the current scale instead would flip the sign again on
  // each frame of the run back.
  startScaleX = transform->LocalScale().x;
  desPosX = HOME_POS_X;
}

void PigHomeController::StartCollecting() {
  isGoldPicked = false;
  isRunning = true;
  if (animator) animator->SetBool(IS_RUNNING, true);
}

void PigHomeController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject->CompareTag(MachineCoinController::TAG)) return;
  isGoldPicked = true;
  if (gold) gold->SetActive(true);
  if (MachineCoinController::Instance) MachineCoinController::Instance->Deactivate();
}

void PigHomeController::Update() {
  if (!isRunning) return;
  const engine::Vector3 at = transform->Position();
  // The position alone is not enough: the pig may already be at home when it sets out, and the run
  // would end at once.
  if (at.x >= HOME_POS_X && isGoldPicked) {
    if (UIPooler::Instance && gold) {
      UIPooler::Instance->SpawnTextFromPool(GOLD_TEXT_TAG, gold->transform->Position(), {}, GOLD_TEXT,
                                            worldCanvas);
    }
    if (gold) gold->SetActive(false);
    isGoldPicked = false;
    isRunning = false;
    if (animator) animator->SetBool(IS_RUNNING, false);
    if (MinerController::Instance) MinerController::Instance->Produce();
  }
  // It runs left to the coin and back right with it (one more step on the frame it arrives).
  const float direction = isGoldPicked ? 1.f : -1.f;
  const engine::Vector3 scale = transform->LocalScale();
  // Running left uses the starting scale, and running right mirrors it.
  transform->SetLocalScale({startScaleX * -direction, scale.y, scale.z});
  const engine::Vector3 now = transform->Position();
  transform->SetPosition({now.x + direction * speed * GetTime().deltaTime, now.y, now.z});
}
