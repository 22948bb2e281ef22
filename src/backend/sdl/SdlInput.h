#pragma once
// Turns SDL's events into the engine's input: the left mouse button as the touch MOUSE_FINGER,
// touch-screen fingers as touches of their own (several at once), and the game's keys.

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace engine::sdl {

class SdlInput {
 public:
  explicit SdlInput(Input& input) : input_(input) {}

  // Feeds one event. outputSize is the drawing area in pixels; pixelRatio converts window
  // coordinates (the mouse's) to those pixels on high-density screens.
  void Handle(const SDL_Event& event, Vector2 outputSize, Vector2 pixelRatio);
  // Lets go of everything held (the window lost the focus).
  void ReleaseAll();

  static std::optional<Key> KeyFor(SDL_Scancode scancode);

 private:
  int FingerId(SDL_FingerID finger, bool create);
  void ForgetFinger(SDL_FingerID finger);

  Input& input_;
  std::vector<SDL_FingerID> fingers_;  // touch ids by engine finger number; 0 marks a free slot
  std::vector<bool> fingerUsed_;
  bool mouseDown_ = false;
};

}  // namespace engine::sdl
