/*
 * Polls every frame for a new key press or a touch that has just begun and hands it to
 * UILevelsManager, which ignores it once the trailer is hidden.
 */
#include "level/TrailerSkipController.h"

#include "engine/core/Engine.h"
#include "level/UILevelsManager.h"

void TrailerSkipController::Update() {
  const engine::Input& input = GetEngine().input;
  bool pressed = input.FirstKeyDown().has_value();
  for (const engine::Touch& touch : input.Touches())
    pressed = pressed || touch.phase == engine::TouchPhase::BEGAN;
  if (pressed && UILevelsManager::Instance) UILevelsManager::Instance->SkipTrailer();
}
