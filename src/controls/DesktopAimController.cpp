/*
 * Feeds one joystick from two sources, the mouse taking precedence over the pad. The pointer
 * events only set or clear mouseHeld_; Update then reads the cursor or the right stick and hands
 * the joystick a fresh value. Letting go, disabling the component or switching the setting off
 * clears that value.
 */
#include "controls/DesktopAimController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEvent.h"
#include "services/SettingsManager.h"

namespace {

bool MouseAimOn() { return !SettingsManager::Instance || SettingsManager::Instance->Settings().mouseAim; }

}  // namespace

void DesktopAimController::OnPointerDown(const engine::PointerEvent& event) {
  if (event.pointerId == engine::Input::MOUSE_FINGER && MouseAimOn()) mouseHeld_ = true;
}

void DesktopAimController::OnPointerUp(const engine::PointerEvent& event) {
  // A release without a hold must not clear a value that the pad may be giving.
  if (event.pointerId != engine::Input::MOUSE_FINGER || !mouseHeld_) return;
  mouseHeld_ = false;
  if (joyStick) joyStick->ClearExternal();
}

void DesktopAimController::OnDisable() { Release(); }

void DesktopAimController::Release() {
  mouseHeld_ = false;
  padAiming_ = false;
  if (joyStick) joyStick->ClearExternal();
}

void DesktopAimController::Update() {
  if (!joyStick) return;
  const engine::Engine& engine = GetEngine();
  const engine::Input& input = engine.input;
  // The setting can be switched off in the middle of a hold.
  if (mouseHeld_ && !MouseAimOn()) Release();
  if (mouseHeld_) {
    const engine::Touch* mouse = input.FindTouch(engine::Input::MOUSE_FINGER);
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    if (!mouse || !camera || !shoulder) return;
    const engine::Vector3 from = shoulder->Position();
    const engine::Vector2 to = camera->ScreenToWorldPoint(mouse->position, input.ScreenSize());
    const engine::Vector2 offset{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(offset.SqrMagnitude());
    // The floor under the divisor keeps near cursors proportional and avoids a division by zero:
    // an offset of (0.3, 0.4) stays as it is, while (3, 4), of length 5, becomes (0.6, 0.8).
    const float scale = 1.f / std::max(length, FULL_AIM_DISTANCE);
    joyStick->SetExternal({offset.x * scale, offset.y * scale});
    return;
  }
  const engine::Vector2 stick{input.GetPadAxis(engine::PadAxis::RIGHT_X),
                              input.GetPadAxis(engine::PadAxis::RIGHT_Y)};
  // A stick at rest leaves the joystick alone; the gun's own dead zone decides the rest.
  const bool moved = std::fabs(stick.x) > 0.f || std::fabs(stick.y) > 0.f;
  // padAiming_ holds the last frame's answer, so the frame in which the stick comes to rest still
  // sends its zero.
  if (moved || padAiming_) joyStick->SetExternal(stick);
  padAiming_ = moved;
}
