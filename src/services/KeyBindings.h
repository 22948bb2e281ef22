#pragma once
// Which key does which action: one rebindable key per action plus the action's fixed keys. No two
// actions share a rebindable key: binding a key that another action has swaps the two.

#include <array>

#include "engine/input/Input.h"
#include "services/KeyAction.h"

class KeyBindings {
 public:
  KeyBindings() { Reset(); }

  engine::Key KeyOf(KeyAction action) const { return keys_[static_cast<std::size_t>(action)]; }
  // Gives the action this key; an action that had it takes the action's old key.
  void Rebind(KeyAction action, engine::Key key);
  // Every action back to its default key.
  void Reset();
  // The action's rebindable key or one of its fixed keys.
  bool IsActionKey(KeyAction action, engine::Key key) const;

  bool Held(const engine::Input& input, KeyAction action) const;
  bool Down(const engine::Input& input, KeyAction action) const;
  bool Up(const engine::Input& input, KeyAction action) const;

  bool operator==(const KeyBindings&) const = default;

 private:
  template <typename Query>
  bool Any(KeyAction action, Query query) const;

  std::array<engine::Key, KEY_ACTION_COUNT> keys_{};
};
