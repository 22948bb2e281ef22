#pragma once
// What a game controller does, as actions of the keyboard map: the left stick or the cross moves,
// A jumps, X reloads, Y switches guns, LB drops a mine, B throws a grenade, RB calls the SUV, the left
// trigger turns the stickman into the war machine, the right trigger raises the power arms, Start
// pauses. (The right stick aims: DesktopAimController.) Sticks and triggers count as pressed past
// half way, so they have edges as buttons do.

#include <array>

#include "engine/input/Input.h"
#include "services/KeyAction.h"

class PadActions {
 public:
  static constexpr float PRESSED = 0.5f;

  // Reads the pad; call once per frame before the queries.
  void Update(const engine::Input& input);
  bool Held(KeyAction action) const { return held_[Index(action)]; }
  bool Down(KeyAction action) const { return held_[Index(action)] && !was_[Index(action)]; }
  bool Up(KeyAction action) const { return !held_[Index(action)] && was_[Index(action)]; }
  // Some action went down or up at the last Update.
  bool Changed() const { return held_ != was_; }

  static bool IsHeld(const engine::Input& input, KeyAction action);

 private:
  static std::size_t Index(KeyAction action) { return static_cast<std::size_t>(action); }
  std::array<bool, KEY_ACTION_COUNT> held_{};
  std::array<bool, KEY_ACTION_COUNT> was_{};
};
