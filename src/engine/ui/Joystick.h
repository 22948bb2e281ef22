#pragma once
// An on-screen stick: a background that takes the press and a handle that follows the finger. It
// reports where the finger is from the background's centre, as a fraction of the background's
// radius clamped to the unit circle; letting go brings it back to zero. Dead zones are the caller's.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class Joystick final : public Component, public PointerHandler {
 public:
  RectTransform* handle = nullptr;  // follows the finger; a child of the background, anchored at its centre
  float handleRange = 1.f;          // how far the handle goes, in background radii

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  // The finger's value while a pointer holds the stick, else the value another device gives.
  Vector2 Direction() const { return IsHeld() ? input_ : external_; }
  // A value from another device (a mouse, a game controller's stick) in the unit circle, read while
  // no pointer holds the stick; ClearExternal brings it back to zero.
  void SetExternal(Vector2 value);
  void ClearExternal() { SetExternal({}); }
  // Held by a pointer now.
  bool IsHeld() const { return pointerId_ != NO_POINTER; }

  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP | BEGIN_DRAG | DRAG | END_DRAG; }
  bool UseDragThreshold() const override { return false; }
  bool ReadsHoveredWhileMoving() const override { return false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnBecameDead() override;

 private:
  static constexpr int NO_POINTER = -1000;
  void Follow(Vector2 screenPoint);
  void Release();

  int pointerId_ = NO_POINTER;
  Vector2 input_{};
  Vector2 external_{};
};

}  // namespace engine
