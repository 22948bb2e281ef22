#include "level/PauseKeyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"

void PauseKeyController::Update() {
  if (!GetEngine().input.GetKeyDown(engine::Key::ESCAPE) || !LevelManager::Instance) return;
  LevelManager& level = *LevelManager::Instance;
  const bool paused = level.pauseBackground && level.pauseBackground->gameObject->ActiveInHierarchy();
  if (paused) {
    level.OnButtonResumePressed();
  } else {
    level.OnButtonPausePressed();
  }
}
