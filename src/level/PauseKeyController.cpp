/*
 * Turns a key press into a call of the level's own pause or resume handler. The choice rests on
 * whether the pause panel is on screen, so there is no separate paused flag here to keep in step.
 */
#include "level/PauseKeyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "services/OptionsPanelController.h"
#include "services/SettingsManager.h"

void PauseKeyController::Update() {
  const engine::Input& input = GetEngine().input;
  const bool pressed = SettingsManager::CurrentKeys().Down(input, KeyAction::PAUSE) ||
                       input.GetPadButtonDown(engine::PadButton::START);
  if (!pressed || !LevelManager::Instance) return;
  // A panel of options over the pause panel answers the key itself.
  if (OptionsPanelController::Instance && OptionsPanelController::Instance->HoldsKeysThisFrame()) return;
  LevelManager& level = *LevelManager::Instance;
  // A panel under an inactive parent counts as not paused, as does a level with no pause panel
  // set.
  const bool paused = level.pauseBackground && level.pauseBackground->gameObject->ActiveInHierarchy();
  if (paused) {
    level.OnButtonResumePressed();
  } else {
    level.OnButtonPausePressed();
  }
}
