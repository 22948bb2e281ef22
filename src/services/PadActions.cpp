/*
 * Turns the pad's buttons, stick and triggers into one held flag per action. Update keeps the
 * previous flags beside the new ones, and Down, Up and Changed compare the two sets.
 */
#include "services/PadActions.h"

using engine::PadAxis;
using engine::PadButton;

bool PadActions::IsHeld(const engine::Input& input, KeyAction action) {
  // An unplugged pad reads as nothing held, so actions held at that moment get an ordinary Up at
  // the next Update.
  if (!input.PadConnected()) return false;
  switch (action) {
    case KeyAction::MOVE_LEFT:
      // Left is negative: -0.5 counts as pressed, -0.4 does not.
      return input.GetPadButton(PadButton::DPAD_LEFT) || input.GetPadAxis(PadAxis::LEFT_X) <= -PRESSED;
    case KeyAction::MOVE_RIGHT:
      return input.GetPadButton(PadButton::DPAD_RIGHT) || input.GetPadAxis(PadAxis::LEFT_X) >= PRESSED;
    case KeyAction::JUMP:
      return input.GetPadButton(PadButton::SOUTH) || input.GetPadButton(PadButton::DPAD_UP);
    case KeyAction::RELOAD:
      return input.GetPadButton(PadButton::WEST);
    case KeyAction::SWITCH_GUN:
      return input.GetPadButton(PadButton::NORTH);
    case KeyAction::MINE:
      return input.GetPadButton(PadButton::LEFT_SHOULDER);
    case KeyAction::GRENADE:
      return input.GetPadButton(PadButton::EAST);
    case KeyAction::SUV:
      return input.GetPadButton(PadButton::RIGHT_SHOULDER);
    case KeyAction::TRANSFORM:
      return input.GetPadAxis(PadAxis::LEFT_TRIGGER) >= PRESSED;
    case KeyAction::POWER:
      return input.GetPadAxis(PadAxis::RIGHT_TRIGGER) >= PRESSED;
    case KeyAction::PAUSE:
      return input.GetPadButton(PadButton::START);
    case KeyAction::COUNT:
      break;
  }
  return false;
}

void PadActions::Update(const engine::Input& input) {
  // Must come before the new reading. A second Update in one frame would copy the fresh flags here
  // and lose that frame's edges.
  was_ = held_;
  for (const KeyActionDef& def : KEY_ACTIONS) held_[Index(def.action)] = IsHeld(input, def.action);
}
