#pragma once
// Game controllers through SDL's game-controller API: opens pads as they are plugged in and feeds
// the first one connected into the engine's input (its buttons, sticks with y up, and triggers).
// Owns SDL's game-controller subsystem while it lives.

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine::sdl {

class SdlGamepads {
 public:
  explicit SdlGamepads(Input& input);
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // False when SDL could not start its game-controller subsystem (the game plays without pads).
  bool Ok() const { return started_; }
  // Feeds one event; returns true when it was a controller's.
  bool Handle(const SDL_Event& event);
  // Lets go of the pad's buttons and sticks (the window lost the focus).
  void ReleaseAll();

  // The engine's button and axis for SDL's (nullopt-like COUNT for those the game does not use).
  static PadButton ButtonFor(Uint8 sdlButton);
  static PadAxis AxisFor(Uint8 sdlAxis);
  // An axis reading of -32768..32767 as -1..1, with y turned to point up.
  static float AxisValue(PadAxis axis, Sint16 raw);

 private:
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);

  Input& input_;
  bool started_ = false;
  SDL_GameController* pad_ = nullptr;
  SDL_JoystickID padId_ = -1;
};

}  // namespace engine::sdl
