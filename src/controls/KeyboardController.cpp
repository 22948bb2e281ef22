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

using engine::Key;

void KeyboardController::Update() {
  const engine::Input& input = GetEngine().input;
  engine::PointerEvent event;
  event.pointerId = KEYBOARD_POINTER;
  Hold(btnMoveLeft, Key::A, event);
  Hold(btnMoveRight, Key::D, event);
  if (input.GetKeyDown(Key::W) || input.GetKeyDown(Key::SPACE)) DoubleTap(event);
  Press(btnReload, Key::R, event);
  Press(btnSwitchGun, Key::Q, event);
  Press(btnMine, Key::NUM1, event);
  Press(btnGrenade, Key::NUM2, event);
  Press(btnSUV, Key::NUM3, event);
  Press(btnTransform, Key::T, event);
  Press(btnPower, Key::F, event);
}

void KeyboardController::Hold(ButtonController* button, Key key, const engine::PointerEvent& event) {
  const engine::Input& input = GetEngine().input;
  if (!button) return;
  engine::PointerEvent at = event;
  at.pressed = button->gameObject;
  // A button hidden since the key went down is still let go of.
  if (input.GetKeyDown(key) && CanBePressed(button)) button->OnPointerDown(at);
  if (input.GetKeyUp(key)) button->OnPointerUp(at);
}

void KeyboardController::DoubleTap(const engine::PointerEvent& event) {
  const StickmanController* stickman = StickmanController::Instance;
  if (!stickman) return;
  const bool right = stickman->isFacingRight;
  ButtonController* button = right ? btnMoveRight : btnMoveLeft;
  if (!button || !CanBePressed(button)) return;
  const bool held = GetEngine().input.GetKey(right ? Key::D : Key::A);
  engine::PointerEvent at = event;
  at.pressed = button->gameObject;
  for (int tap = 0; tap < 2; ++tap) {
    button->OnPointerDown(at);
    if (!held) button->OnPointerUp(at);
  }
}

void KeyboardController::Press(FunctionButtonController* button, Key key, const engine::PointerEvent& event) {
  if (!button || !GetEngine().input.GetKeyDown(key) || !CanBePressed(button)) return;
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
