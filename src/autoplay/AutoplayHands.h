#pragma once
// The autoplay bot's fingers on the screen: where each one should be, turned into the touches a
// backend feeds between two frames (a touch fed during a frame would be lost when the frame ends).

#include <array>

#include "engine/core/Math.h"

namespace engine {
class Input;
}  // namespace engine

class AutoplayHands {
 public:
  enum class Finger { MOVE, AIM, TAP, COUNT };
  // Finger ids of the bot's touches, clear of the mouse's and the keyboard's.
  static constexpr int FIRST_FINGER_ID = 700;

  // Keeps the finger down at pixel (origin top left). A finger already down elsewhere slides there
  // when slide is set, and is otherwise lifted and put down again (another control).
  void Hold(Finger finger, engine::Vector2 pixel, bool slide);
  void Release(Finger finger);
  void ReleaseAll();
  // A short tap at pixel with the tap finger: down in one frame, up in the next. A tap asked for
  // while one is under way waits for it.
  void Tap(engine::Vector2 pixel);
  bool IsDown(Finger finger) const { return At(finger).isDown; }
  // No tap waiting or under way.
  bool TapDone() const { return !tapPending_ && !At(Finger::TAP).isDown; }

  // Feeds the changes since the last call into input: call between frames.
  void Apply(engine::Input& input);

  static int FingerId(Finger finger) { return FIRST_FINGER_ID + static_cast<int>(finger); }

 private:
  struct State {
    bool wantDown = false;
    engine::Vector2 want{};
    bool slide = true;
    bool isDown = false;
    engine::Vector2 at{};
  };
  State& At(Finger finger) { return fingers_[static_cast<std::size_t>(finger)]; }
  const State& At(Finger finger) const { return fingers_[static_cast<std::size_t>(finger)]; }

  std::array<State, static_cast<std::size_t>(Finger::COUNT)> fingers_{};
  bool tapPending_ = false;
  engine::Vector2 tapAt_{};
};
