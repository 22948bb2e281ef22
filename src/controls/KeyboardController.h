#pragma once
// The desktop keyboard and game controller of a level, pressing the on-screen buttons as a finger would, by
// the player's key bindings (by default A and D or the arrows hold the movement buttons, W, Up or Space taps
// the facing one twice (a jump), R reloads, Q switches guns, 1, 2 and 3 drop a mine, throw a grenade and call
// the SUV, T transforms and F raises the power arms). A button a finger could not press (hidden, or under its
// cool-down overlay) is not pressed by its key either, nor any while the game stands still under a panel. A
// game controller does the same actions (PadActions). The SUV reads the movement keys itself.

#include "engine/core/Behaviour.h"
#include "services/KeyBindings.h"
#include "services/PadActions.h"

namespace engine {
struct PointerEvent;
}  // namespace engine

class ButtonController;
class FunctionButtonController;

class KeyboardController final : public engine::Behaviour {
 public:
  // The pointer id of the presses the keys make (fingers and the mouse use others).
  static constexpr int KEYBOARD_POINTER = -100;

  // Scene data.
  ButtonController* btnMoveLeft = nullptr;
  ButtonController* btnMoveRight = nullptr;
  FunctionButtonController* btnReload = nullptr;
  FunctionButtonController* btnSwitchGun = nullptr;
  FunctionButtonController* btnMine = nullptr;
  FunctionButtonController* btnGrenade = nullptr;
  FunctionButtonController* btnSUV = nullptr;
  FunctionButtonController* btnTransform = nullptr;
  FunctionButtonController* btnPower = nullptr;

  void Update() override;
  // The scene's key bindings (the defaults in a scene without settings).
  static const KeyBindings& Bindings();

 private:
  // The action's keys or pad controls went down this frame / are held / were let go of (all of them).
  bool Down(KeyAction action) const;
  bool Held(KeyAction action) const;
  bool Released(KeyAction action) const;
  // Holds or lets go of a movement button with its key.
  void Hold(ButtonController* button, KeyAction action, const engine::PointerEvent& event, bool paused);
  // Two presses on the movement button the stickman faces, the key of that side kept held.
  void DoubleTap(const engine::PointerEvent& event);
  void Press(FunctionButtonController* button, KeyAction action, const engine::PointerEvent& event);
  static bool CanBePressed(const engine::Behaviour* button);
  static bool CanBePressed(const FunctionButtonController* button);

  PadActions pad_;
};
