#include "controls/KeyboardController.h"

#include "controls/ButtonController.h"
#include "controls/FunctionButtonController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "player/StickmanController.h"
#include "services/SettingsManager.h"

const KeyBindings& KeyboardController::Bindings() { return SettingsManager::CurrentKeys(); }

bool KeyboardController::Down(KeyAction action) const {
  return Bindings().Down(GetEngine().input, action) || pad_.Down(action);
}

bool KeyboardController::Held(KeyAction action) const {
  return Bindings().Held(GetEngine().input, action) || pad_.Held(action);
}

bool KeyboardController::Released(KeyAction action) const {
  return (Bindings().Up(GetEngine().input, action) || pad_.Up(action)) && !Held(action);
}

void KeyboardController::Update() {
  pad_.Update(GetEngine().input);
  // Nothing went down or up: there is no press to make and nothing to let go of.
  if (!GetEngine().input.AnyKeyEdge() && !pad_.Changed()) return;
  engine::PointerEvent event;
  event.pointerId = KEYBOARD_POINTER;
  // Letting go always reaches the buttons; presses wait while a panel stops the game.
  const bool paused = GetTime().timeScale == 0.f;
  Hold(btnMoveLeft, KeyAction::MOVE_LEFT, event, paused);
  Hold(btnMoveRight, KeyAction::MOVE_RIGHT, event, paused);
  if (paused) return;
  if (Down(KeyAction::JUMP)) DoubleTap(event);
  Press(btnReload, KeyAction::RELOAD, event);
  Press(btnSwitchGun, KeyAction::SWITCH_GUN, event);
  Press(btnMine, KeyAction::MINE, event);
  Press(btnGrenade, KeyAction::GRENADE, event);
  Press(btnSUV, KeyAction::SUV, event);
  Press(btnTransform, KeyAction::TRANSFORM, event);
  Press(btnPower, KeyAction::POWER, event);
}

void KeyboardController::Hold(ButtonController* button, KeyAction action, const engine::PointerEvent& event,
                              bool paused) {
  if (!button) return;
  engine::PointerEvent at = event;
  at.pressed = button->gameObject;
  // A button hidden since the key went down is still let go of.
  if (!paused && Down(action) && CanBePressed(button)) button->OnPointerDown(at);
  if (Released(action)) button->OnPointerUp(at);
}

void KeyboardController::DoubleTap(const engine::PointerEvent& event) {
  const StickmanController* stickman = StickmanController::Instance;
  if (!stickman) return;
  const bool right = stickman->isFacingRight;
  ButtonController* button = right ? btnMoveRight : btnMoveLeft;
  if (!button || !CanBePressed(button)) return;
  const bool held = Held(right ? KeyAction::MOVE_RIGHT : KeyAction::MOVE_LEFT);
  engine::PointerEvent at = event;
  at.pressed = button->gameObject;
  for (int tap = 0; tap < 2; ++tap) {
    button->OnPointerDown(at);
    if (!held) button->OnPointerUp(at);
  }
}

void KeyboardController::Press(FunctionButtonController* button, KeyAction action,
                               const engine::PointerEvent& event) {
  if (!button || !Down(action) || !CanBePressed(button)) return;
  engine::PointerEvent at = event;
  at.pressed = button->gameObject;
  button->OnPointerDown(at);
}

bool KeyboardController::CanBePressed(const engine::Behaviour* button) {
  if (!button->gameObject->ActiveInHierarchy()) return false;
  const auto* rect = button->gameObject->GetComponent<engine::RectTransform>();
  if (!rect) return true;
  // A finger on the button's middle: whatever lies over it there (a panel, the pause screen, a
  // cool-down overlay) takes the press instead.
  const engine::Rect r = rect->ScreenRect();
  engine::GameObject* target = nullptr;
  if (!button->GetEngine().FindPointerTarget({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, target)) {
    return true;
  }
  return target && engine::PointerRouter::FindReceiver(target, engine::PointerHandler::POINTER_DOWN) ==
                       button->gameObject;
}

bool KeyboardController::CanBePressed(const FunctionButtonController* button) {
  // The cool-down overlay lies over the button and takes the fingers.
  const bool covered = button->btnDisable && button->btnDisable->gameObject->ActiveInHierarchy();
  return !covered && CanBePressed(static_cast<const engine::Behaviour*>(button));
}
