/*
 * Turns the Escape key into "close what is on top, or else pause". Escape tests the panels in a
 * fixed order, and the first one showing takes the press, so one press closes one panel. Managers
 * absent from the scene are skipped.
 */
#include "home/HomeKeyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "home/HouseManager.h"
#include "home/HousePanel.h"
#include "home/RewardManager.h"
#include "level/LevelManager.h"
#include "services/OptionsPanelController.h"
#include "services/RateManager.h"

namespace {

bool Shown(const engine::Component* c) { return c && c->gameObject->ActiveInHierarchy(); }

}  // namespace

void HomeKeyController::Update() {
  if (GetEngine().input.GetKeyDown(engine::Key::ESCAPE)) Escape();
}

void HomeKeyController::Escape() {
  // The options panel answers the key itself.
  if (OptionsPanelController::Instance && OptionsPanelController::Instance->HoldsKeysThisFrame()) return;
  LevelManager* level = LevelManager::Instance;
  HouseManager* houses = HouseManager::Instance;
  if (level && Shown(level->pauseBackground)) {
    level->OnButtonResumePressed();
    if (houses) houses->SetPanelPauseOpened(false);
    return;
  }
  if (RewardManager* rewards = RewardManager::Instance) {
    // Both confirmations are tested before the daily reward panel, so the press closes the
    // question and leaves the panel beneath it open.
    if (Shown(rewards->panelGetAdRewardConfirm)) {
      rewards->CloseAdRewardConfirmPanel();
      return;
    }
    if (Shown(rewards->panelGetDoubleConfirm)) {
      rewards->CloseDoubleDailyRewardConfirmPanel();
      return;
    }
    if (Shown(rewards->panelDailyReward)) {
      rewards->CloseDailyRewardPanel();
      return;
    }
  }
  if (RateManager* rate = RateManager::Instance; rate && Shown(rate->ratePanel)) {
    rate->CloseRatePanel();
    return;
  }
  if (houses && houses->OpenedPanel()) {
    houses->OpenedPanel()->ClosePanel();
    return;
  }
  if (level) {
    // Reached only when no panel above took the key. The house manager's pause flag is set here
    // and cleared on resume, keeping it in step with the level.
    level->OnButtonPausePressed();
    if (houses) houses->SetPanelPauseOpened(true);
  }
}
