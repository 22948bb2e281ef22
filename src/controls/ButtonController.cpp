/*
 * Passes presses and releases on to the scene's stickman as movement, adding a jump when two
 * presses come close together.
 */
#include "controls/ButtonController.h"

#include "engine/core/Time.h"
#include "player/StickmanController.h"

void ButtonController::OnPointerDown(const engine::PointerEvent& /*event*/) {
  const float now = static_cast<float>(GetTime().time);
  StickmanController* stickman = StickmanController::Instance;
  if (stickman) {
    stickman->SetMove(direction, true);
    // With the default delay, presses at 10.0 and 10.2 jump; presses at 10.0 and 10.3 do not.
    if (lastClickTime != 0.f && now - lastClickTime <= doubleClickDelay) stickman->SetJump(true);
  }
  lastClickTime = now;
}

void ButtonController::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (StickmanController::Instance) StickmanController::Instance->SetMove(direction, false);
}
