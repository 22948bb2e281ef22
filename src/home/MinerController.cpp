/*
 * Plays the miner's work animation and has the machine throw one coin at its end. The animator's
 * own flag is the only state: Produce sets it, and Update clears it after the throw.
 */
#include "home/MinerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "home/MachineCoinController.h"
#include "services/TimeManager.h"

void MinerController::Start() {
  animator = gameObject->GetComponent<engine::Animator>();
  if (TimeManager::Instance && TimeManager::Instance->GetTimeOfDay() == TIME_OF_DAY::EVENING) {
    if (telescope) {
      if (auto* scope = telescope->GetComponent<engine::Animator>()) scope->SetEnabled(false);
    }
    // Leaving before Produce keeps the work flag unset, so Update has nothing to do.
    return;
  }
  Produce();
}

void MinerController::Update() {
  if (!animator || !animator->GetBool(IS_WORKING)) return;
  // A normalized time above 1 means the state has played through once.
  if (animator->IsInState(UPPER_PIPE) && animator->GetCurrentStateNormalizedTime() > 1.f &&
      !animator->IsInTransition()) {
    if (MachineCoinController::Instance) MachineCoinController::Instance->Spawn();
    // Cleared in the same frame as the throw, or the next frame could throw another coin.
    animator->SetBool(IS_WORKING, false);
  }
}

void MinerController::Produce() {
  if (animator) animator->SetBool(IS_WORKING, true);
}
