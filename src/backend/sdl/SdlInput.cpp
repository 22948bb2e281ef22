/*
 * Translates SDL events into calls on the engine's Input, with positions in output pixels. Handle
 * sorts each event by type; KeyFor maps keys, and FingerId and ForgetFinger tie SDL's finger ids
 * to small reusable numbers. The finger table and mouseDown_ remember what is held, so that a move
 * or release without a matching press is not passed on as a touch. ReleaseAll clears both when the
 * focus is lost.
 */
#include "backend/sdl/SdlInput.h"

namespace engine::sdl {

// Scancodes name a key's place on the keyboard, not the letter its layout prints. Letters and
// digits are mapped by distance, so Key must keep A to Z and NUM1 to NUM9 in unbroken order:
// SDL_SCANCODE_C lies 2 past A and gives Key::A + 2.
std::optional<Key> SdlInput::KeyFor(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
  // SDL numbers the digit row 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::NUM1) + (scancode - SDL_SCANCODE_1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::NUM0;
    case SDL_SCANCODE_LEFT:
      return Key::LEFT;
    case SDL_SCANCODE_RIGHT:
      return Key::RIGHT;
    case SDL_SCANCODE_UP:
      return Key::UP;
    case SDL_SCANCODE_DOWN:
      return Key::DOWN;
    case SDL_SCANCODE_SPACE:
      return Key::SPACE;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::RETURN;
    case SDL_SCANCODE_ESCAPE:
      return Key::ESCAPE;
    case SDL_SCANCODE_TAB:
      return Key::TAB;
    case SDL_SCANCODE_BACKSPACE:
      return Key::BACKSPACE;
    case SDL_SCANCODE_LSHIFT:
      return Key::LEFT_SHIFT;
    case SDL_SCANCODE_RSHIFT:
      return Key::RIGHT_SHIFT;
    case SDL_SCANCODE_LCTRL:
      return Key::LEFT_CTRL;
    case SDL_SCANCODE_RCTRL:
      return Key::RIGHT_CTRL;
    case SDL_SCANCODE_LALT:
      return Key::LEFT_ALT;
    case SDL_SCANCODE_F11:
      return Key::F11;
    default:
      return std::nullopt;
  }
}

// Finds the finger's number, or -1 when it is unknown and create is false. With fingers 0 and 1
// down, lifting 0 frees it, and the next new finger becomes 0 again.
int SdlInput::FingerId(SDL_FingerID finger, bool create) {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingerUsed_[i] && fingers_[i] == finger) return static_cast<int>(i);
  }
  if (!create) return -1;
  // The lowest free number, as phones number their fingers.
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingerUsed_[i]) {
      fingers_[i] = finger;
      fingerUsed_[i] = true;
      return static_cast<int>(i);
    }
  }
  fingers_.push_back(finger);
  fingerUsed_.push_back(true);
  return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::ForgetFinger(SDL_FingerID finger) {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    // Only the flag is cleared; the slot stays, so the numbers of the other fingers do not shift.
    if (fingerUsed_[i] && fingers_[i] == finger) fingerUsed_[i] = false;
  }
}

void SdlInput::ReleaseAll() {
  input_.CancelAllTouches();
  for (std::size_t k = 0; k < static_cast<std::size_t>(Key::COUNT); ++k) {
    const auto key = static_cast<Key>(k);
    if (input_.GetKey(key)) input_.KeyUp(key);
  }
  // A button or finger released after this finds nothing held, so no touch is ended twice.
  std::fill(fingerUsed_.begin(), fingerUsed_.end(), false);
  mouseDown_ = false;
}

// The mouse comes in window coordinates: x 100 at a ratio of 2 is pixel 200. Fingers come as
// fractions: 0.5 of an output 1920 wide is pixel 960.
void SdlInput::Handle(const SDL_Event& event, Vector2 outputSize, Vector2 pixelRatio) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // Touch screens also send mouse events; their fingers arrive below on their own.
      const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                           : event.button.which == SDL_TOUCH_MOUSEID;
      if (fromTouch) break;
      if (event.type == SDL_MOUSEMOTION) {
        const Vector2 to{static_cast<float>(event.motion.x) * pixelRatio.x,
                         static_cast<float>(event.motion.y) * pixelRatio.y};
        input_.SetMousePosition(to);
        if (mouseDown_) input_.TouchMove(Input::MOUSE_FINGER, to);
        break;
      }
      const Vector2 at{static_cast<float>(event.button.x) * pixelRatio.x,
                       static_cast<float>(event.button.y) * pixelRatio.y};
      input_.SetMousePosition(at);
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        input_.TouchDown(Input::MOUSE_FINGER, at);
      } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        input_.TouchUp(Input::MOUSE_FINGER, at);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come normalised to the window.
      const Vector2 at{event.tfinger.x * outputSize.x, event.tfinger.y * outputSize.y};
      if (event.type == SDL_FINGERDOWN) {
        input_.TouchDown(FingerId(event.tfinger.fingerId, true), at);
      } else {
        const int id = FingerId(event.tfinger.fingerId, false);
        // A finger that was not seen going down, or was dropped by ReleaseAll, has no number.
        if (id < 0) break;
        if (event.type == SDL_FINGERMOTION) {
          input_.TouchMove(id, at);
        } else {
          input_.TouchUp(id, at);
          ForgetFinger(event.tfinger.fingerId);
        }
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key repeats its down event; Input hears of the press once.
      if (event.key.repeat) break;
      const std::optional<Key> key = KeyFor(event.key.keysym.scancode);
      if (!key) break;
      if (event.type == SDL_KEYDOWN) {
        input_.KeyDown(*key);
      } else {
        input_.KeyUp(*key);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
