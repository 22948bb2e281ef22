#pragma once
// Aims the gun from the desktop's devices through the on-screen aiming joystick, so the gun's own
// rules (its dead zone, its cadence) decide: the mouse, while its left button is held on the field
// (when "aim with the mouse" is on), gives the direction from the shoulder to the cursor; otherwise a
// game controller's right stick gives its own value. It sits on a clear element under all the
// level's controls, so a press on a control is the control's.

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

class DesktopAimController final : public engine::Behaviour, public engine::PointerHandler {
 public:
  // From the shoulder, a cursor this far away (world units) or farther points the stick all the way;
  // nearer it points it part of the way, so a cursor on the stickman lies in the dead zone.
  static constexpr float FULL_AIM_DISTANCE = 1.f;

  // Scene data.
  engine::Joystick* joyStick = nullptr;
  engine::Transform* shoulder = nullptr;

  bool IsMouseAiming() const { return mouseHeld_; }

  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP; }
  bool ReadsHoveredWhileMoving() const override { return false; }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  void Update() override;
  void OnDisable() override;

 private:
  void Release();

  bool mouseHeld_ = false;
  bool padAiming_ = false;
};
