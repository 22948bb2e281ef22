#pragma once
// What the player's hands do this frame: touches (the mouse is one of them) and keys. The backend
// feeds it between frames; the game and the interface read it during the frame.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
  int fingerId = 0;
  Vector2 position{};       // screen pixels, origin at the top left, y downwards
  Vector2 deltaPosition{};  // since the last frame
  TouchPhase phase = TouchPhase::BEGAN;
  bool began = false;          // went down this frame (also when it came up within the same frame)
  bool overInterface = false;  // its press landed on the interface (set by the interface system)
};

// The keys the game can bind: letters, digits, arrows and a few others.
enum class Key {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  NUM0,
  NUM1,
  NUM2,
  NUM3,
  NUM4,
  NUM5,
  NUM6,
  NUM7,
  NUM8,
  NUM9,
  LEFT,
  RIGHT,
  UP,
  DOWN,
  SPACE,
  RETURN,
  ESCAPE,
  TAB,
  BACKSPACE,
  LEFT_SHIFT,
  RIGHT_SHIFT,
  LEFT_CTRL,
  RIGHT_CTRL,
  LEFT_ALT,
  F11,
  COUNT
};

// The key's name as the options panel and the settings file write it ("A", "1", "Left", "Space");
// KeyFromName reads it back (nullopt for a name it does not know).
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// The buttons and sticks of a game controller, by their place on a standard pad.
enum class PadButton {
  SOUTH,
  EAST,
  WEST,
  NORTH,
  LEFT_SHOULDER,
  RIGHT_SHOULDER,
  BACK,
  START,
  DPAD_UP,
  DPAD_DOWN,
  DPAD_LEFT,
  DPAD_RIGHT,
  COUNT
};
enum class PadAxis { LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y, LEFT_TRIGGER, RIGHT_TRIGGER, COUNT };

class Input {
 public:
  // Room for ten fingers at once: a new finger allocates nothing.
  Input() { touches_.reserve(10); }

  // The finger id the mouse's left button uses.
  static constexpr int MOUSE_FINGER = -1;

  // Backend side. BeginFrame runs after the last frame: ended touches go, began and moved ones
  // become stationary, key edges clear. Events then arrive for the next frame.
  void BeginFrame();
  void TouchDown(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  void CancelAllTouches();
  // Interface side: the press of this finger landed on a control or panel.
  void MarkOverInterface(int fingerId);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // Where the mouse pointer is, pressed or not (screen pixels, origin top left).
  void SetMousePosition(Vector2 position) { mousePosition_ = position; }
  // A game controller came or went; while none is connected its sticks read zero.
  void SetPadConnected(bool connected);
  void PadButtonDown(PadButton button);
  void PadButtonUp(PadButton button);
  // Stick axes in -1..1 with y up (pushed up is positive), triggers in 0..1.
  void SetPadAxis(PadAxis axis, float value) { axes_[static_cast<std::size_t>(axis)] = value; }
  void SetScreenSize(Vector2 size) { screenSize_ = size; }

  // Game side.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  // Some key or pad button went down or up this frame (else every GetKeyDown and GetKeyUp is false).
  bool AnyKeyEdge() const { return edges_; }
  Vector2 ScreenSize() const { return screenSize_; }
  // The first key that went down this frame, in the order of Key (rebinding listens to it).
  std::optional<Key> FirstKeyDown() const;
  Vector2 MousePosition() const { return mousePosition_; }
  bool PadConnected() const { return padConnected_; }
  bool GetPadButton(PadButton b) const { return padHeld_[static_cast<std::size_t>(b)]; }
  bool GetPadButtonDown(PadButton b) const { return padDown_[static_cast<std::size_t>(b)]; }
  bool GetPadButtonUp(PadButton b) const { return padUp_[static_cast<std::size_t>(b)]; }
  float GetPadAxis(PadAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  Touch* Find(int fingerId);

  std::vector<Touch> touches_;
  std::array<bool, static_cast<std::size_t>(Key::COUNT)> held_{};
  std::array<bool, static_cast<std::size_t>(Key::COUNT)> down_{};
  std::array<bool, static_cast<std::size_t>(Key::COUNT)> up_{};
  Vector2 screenSize_{1280.f, 720.f};
  Vector2 mousePosition_{};
  bool padConnected_ = false;
  std::array<bool, static_cast<std::size_t>(PadButton::COUNT)> padHeld_{};
  std::array<bool, static_cast<std::size_t>(PadButton::COUNT)> padDown_{};
  std::array<bool, static_cast<std::size_t>(PadButton::COUNT)> padUp_{};
  std::array<float, static_cast<std::size_t>(PadAxis::COUNT)> axes_{};
  bool edges_ = false;  // a key or pad button went down or up this frame: the next frame clears them
};

}  // namespace engine
