/*
 * Answers key queries by running one shared search, Any, over an action's bound key and then its
 * fixed keys, with a different test for each query.
 */
#include "services/KeyBindings.h"

template <typename Query>
bool KeyBindings::Any(KeyAction action, Query query) const {
  if (query(KeyOf(action))) return true;
  for (const std::optional<engine::Key>& fixed : DefOf(action).fixedKeys) {
    // A fixed key the player bound to another action belongs to that action now.
    if (!fixed || *fixed == KeyOf(action)) continue;
    bool taken = false;
    // With RELOAD bound to the left arrow, that arrow no longer moves left, though it is still
    // listed as a fixed key of MOVE_LEFT.
    for (engine::Key bound : keys_) taken = taken || bound == *fixed;
    if (!taken && query(*fixed)) return true;
  }
  return false;
}

void KeyBindings::Reset() {
  for (const KeyActionDef& def : KEY_ACTIONS) keys_[static_cast<std::size_t>(def.action)] = def.defaultKey;
}

void KeyBindings::Rebind(KeyAction action, engine::Key key) {
  const engine::Key old = KeyOf(action);
  for (engine::Key& other : keys_) {
    // From the defaults, giving RELOAD the key 1 hands R to MINE. If the key is already the
    // action's own, old equals key and nothing changes.
    if (other == key) other = old;
  }
  keys_[static_cast<std::size_t>(action)] = key;
}

bool KeyBindings::IsActionKey(KeyAction action, engine::Key key) const {
  return Any(action, [key](engine::Key k) { return k == key; });
}

bool KeyBindings::Held(const engine::Input& input, KeyAction action) const {
  return Any(action, [&input](engine::Key k) { return input.GetKey(k); });
}

bool KeyBindings::Down(const engine::Input& input, KeyAction action) const {
  return Any(action, [&input](engine::Key k) { return input.GetKeyDown(k); });
}

bool KeyBindings::Up(const engine::Input& input, KeyAction action) const {
  return Any(action, [&input](engine::Key k) { return input.GetKeyUp(k); });
}
