/*
 * Turns backend events into per-frame input state. Each key and pad button has a held flag, which
 * lasts until release, and down and up edges, which last until the next BeginFrame. BeginFrame
 * must therefore run before the events of a new frame are fed in. Touches live in one list, with
 * at most one entry per finger, and an ended one stays readable until that call.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

namespace engine {

void Input::BeginFrame() {
  if (!touches_.empty()) {
    std::erase_if(touches_, [](const Touch& t) {
      return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
    });
    for (Touch& t : touches_) {
      t.phase = TouchPhase::STATIONARY;
      t.deltaPosition = {};
      t.began = false;
    }
  }
  // Touches do not set edges_, so they are handled above this return; it spares clearing four
  // arrays in frames without key or button edges.
  if (!edges_) return;
  edges_ = false;
  down_.fill(false);
  up_.fill(false);
  padDown_.fill(false);
  padUp_.fill(false);
}

Touch* Input::Find(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void Input::TouchDown(int fingerId, Vector2 position) {
  // A finger pressed again before its old entry was removed reuses that entry, keeping ids unique.
  if (Touch* t = Find(fingerId)) {
    t->position = position;
    t->phase = TouchPhase::BEGAN;
    t->began = true;
    t->overInterface = false;
    return;
  }
  touches_.push_back({fingerId, position, {}, TouchPhase::BEGAN, true, false});
}

void Input::TouchMove(int fingerId, Vector2 position) {
  Touch* t = Find(fingerId);
  if (!t) return;
  // Adds up several moves within a frame: x going 10, 14, 20 leaves a delta of 10.
  t->deltaPosition += position - t->position;
  t->position = position;
  // A new touch stays BEGAN even if it moves in the same frame, so readers do not miss the press.
  if (t->phase != TouchPhase::BEGAN) t->phase = TouchPhase::MOVED;
}

void Input::TouchUp(int fingerId, Vector2 position) {
  Touch* t = Find(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = TouchPhase::ENDED;
}

void Input::CancelAllTouches() {
  for (Touch& t : touches_) t.phase = TouchPhase::CANCELED;
}

void Input::MarkOverInterface(int fingerId) {
  if (Touch* t = Find(fingerId)) t->overInterface = true;
}

void Input::KeyDown(Key key) {
  // Repeated down events for a held key make no new edge. A press and release within one frame
  // leaves both edges set and the key not held.
  if (!held_[Index(key)]) down_[Index(key)] = edges_ = true;
  held_[Index(key)] = true;
}

void Input::KeyUp(Key key) {
  if (held_[Index(key)]) up_[Index(key)] = edges_ = true;
  held_[Index(key)] = false;
}

std::optional<Key> Input::FirstKeyDown() const {
  for (std::size_t k = 0; k < down_.size(); ++k) {
    if (down_[k]) return static_cast<Key>(k);
  }
  return std::nullopt;
}

void Input::SetPadConnected(bool connected) {
  padConnected_ = connected;
  if (connected) return;
  // A pad pulled out lets go of everything it held.
  for (std::size_t b = 0; b < padHeld_.size(); ++b) {
    // Buttons still held report a normal release edge, so code waiting for GetPadButtonUp gets it.
    if (padHeld_[b]) padUp_[b] = edges_ = true;
    padHeld_[b] = false;
  }
  axes_.fill(0.f);
}

void Input::PadButtonDown(PadButton button) {
  const auto i = static_cast<std::size_t>(button);
  if (!padHeld_[i]) padDown_[i] = edges_ = true;
  padHeld_[i] = true;
}

void Input::PadButtonUp(PadButton button) {
  const auto i = static_cast<std::size_t>(button);
  if (padHeld_[i]) padUp_[i] = edges_ = true;
  padHeld_[i] = false;
}

namespace {

constexpr std::string_view OTHER_KEY_NAMES[] = {
    "Left",      "Right",      "Up",          "Down",      "Space",      "Enter",    "Esc", "Tab",
    "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "F11"};

// Checks the count only: the names must also follow the order of Key from LEFT on.
static_assert(36 + std::size(OTHER_KEY_NAMES) == static_cast<std::size_t>(Key::COUNT));

}  // namespace

std::string_view KeyName(Key key) {
  // Static, so the returned views stay valid. NUM1 is 27 and finds "1" at 26 + 1; LEFT is 36 and
  // becomes entry 0 of the other names.
  static const std::array<std::string, 36> LETTERS = [] {
    std::array<std::string, 36> names;
    for (int i = 0; i < 26; ++i)
      names[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i)
      names[26 + static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('0' + i));
    return names;
  }();
  const auto i = static_cast<std::size_t>(key);
  if (i < LETTERS.size()) return LETTERS[i];
  const std::size_t other = i - LETTERS.size();
  if (other < std::size(OTHER_KEY_NAMES)) return OTHER_KEY_NAMES[other];
  return "?";
}

// The match is exact and case-sensitive: "left" gives nullopt, and so does "?", as COUNT is not
// tried.
std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t k = 0; k < static_cast<std::size_t>(Key::COUNT); ++k) {
    if (KeyName(static_cast<Key>(k)) == name) return static_cast<Key>(k);
  }
  return std::nullopt;
}

}  // namespace engine
