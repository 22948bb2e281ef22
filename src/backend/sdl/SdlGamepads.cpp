/*
 * Lets one game controller at a time drive the engine's Input. Open and Close decide which pad
 * that is, and Handle passes on just the button and axis events whose id matches padId_,
 * translated by ButtonFor, AxisFor and AxisValue. Input learns of the pad's coming and going
 * through SetPadConnected, which follows pad_.
 */
#include "backend/sdl/SdlGamepads.h"

#include <algorithm>

namespace engine::sdl {

SdlGamepads::SdlGamepads(Input& input) : input_(input) {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) return;
  // Pads plugged in before the start arrive as added events too, but only once the loop polls.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
    // The loop ends with the first pad that opens; one that fails leaves pad_ null, so the next is
    // tried.
    if (SDL_IsGameController(i)) Open(i);
  }
}

SdlGamepads::~SdlGamepads() {
  if (pad_) SDL_GameControllerClose(pad_);
  input_.SetPadConnected(false);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
  if (pad_) return;  // one pad plays; others wait until it goes
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  pad_ = pad;
  // Events name a pad by its instance id, which stays the same while device indices shift as pads
  // come and go.
  padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  input_.SetPadConnected(true);
}

void SdlGamepads::Close(SDL_JoystickID id) {
  if (!pad_ || id != padId_) return;
  SDL_GameControllerClose(pad_);
  pad_ = nullptr;
  padId_ = -1;
  input_.SetPadConnected(false);
  // Another pad still plugged in takes over.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
    // The id check passes over the pad just removed, should SDL still list it.
    if (SDL_IsGameController(i) && SDL_JoystickGetDeviceInstanceID(i) != id) Open(i);
  }
}

void SdlGamepads::ReleaseAll() {
  if (!pad_) return;
  // Reporting the pad gone and back makes Input drop what was held, while the SDL handle stays
  // open.
  input_.SetPadConnected(false);
  input_.SetPadConnected(true);
}

PadButton SdlGamepads::ButtonFor(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::SOUTH;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::EAST;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::WEST;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::NORTH;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::BACK;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::START;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DPAD_RIGHT;
    default:
      return PadButton::COUNT;
  }
}

PadAxis SdlGamepads::AxisFor(Uint8 sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::LEFT_X;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::LEFT_Y;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return PadAxis::RIGHT_X;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return PadAxis::RIGHT_Y;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return PadAxis::LEFT_TRIGGER;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return PadAxis::RIGHT_TRIGGER;
    default:
      return PadAxis::COUNT;
  }
}

float SdlGamepads::AxisValue(PadAxis axis, Sint16 raw) {
  // -32768 / 32767 is slightly below -1, hence the clamp. A left stick pushed fully up reads
  // -32768, becomes -1 and is turned to 1; a trigger's 0 to 32767 becomes 0 to 1.
  const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  // SDL's sticks point y down; the game's aim points y up.
  return axis == PadAxis::LEFT_Y || axis == PadAxis::RIGHT_Y ? -v : v;
}

bool SdlGamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad, which is a device index; for a removed one it is the instance id, as
      // Close expects.
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // With no pad open padId_ is -1, which matches no pad. Events of other pads still count as
      // handled.
      if (event.cbutton.which != padId_) return true;
      const PadButton button = ButtonFor(event.cbutton.button);
      if (button == PadButton::COUNT) return true;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        input_.PadButtonDown(button);
      } else {
        input_.PadButtonUp(button);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.which != padId_) return true;
      const PadAxis axis = AxisFor(event.caxis.axis);
      if (axis != PadAxis::COUNT) input_.SetPadAxis(axis, AxisValue(axis, event.caxis.value));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine::sdl
