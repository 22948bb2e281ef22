#pragma once
// What the player's hands do this frame: touches (the mouse is one of them) and keys. The backend
// feeds it between frames; the game and the interface read it during the frame.

#include <array>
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

enum class Key {
  A,
  D,
  E,
  W,
  S,
  Q,
  R,
  T,
  F,
  SPACE,
  ESCAPE,
  F11,
  NUM1,
  NUM2,
  NUM3,
  LEFT,
  RIGHT,
  UP,
  DOWN,
  RETURN,
  COUNT
};

class Input {
 public:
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
  void SetScreenSize(Vector2 size) { screenSize_ = size; }

  // Game side.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  Vector2 ScreenSize() const { return screenSize_; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  Touch* Find(int fingerId);

  std::vector<Touch> touches_;
  std::array<bool, static_cast<std::size_t>(Key::COUNT)> held_{};
  std::array<bool, static_cast<std::size_t>(Key::COUNT)> down_{};
  std::array<bool, static_cast<std::size_t>(Key::COUNT)> up_{};
  Vector2 screenSize_{1280.f, 720.f};
};

}  // namespace engine
