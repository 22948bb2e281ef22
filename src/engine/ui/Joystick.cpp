/*
 * Turns a pointer's position over the background into a stick value and moves the handle to match.
 * The first press takes the stick, and until Release only drags and ups with that pointer's id
 * count. Going dead clears both the held and the external value.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::OnPointerDown(const PointerEvent& event) {
  // A second finger on a held stick changes nothing.
  if (IsHeld()) return;
  pointerId_ = event.pointerId;
  Follow(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (event.pointerId == pointerId_) Follow(event.position);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId == pointerId_) Release();
}

void Joystick::OnBecameDead() {
  Release();
  external_ = {};
}

void Joystick::SetExternal(Vector2 value) {
  if (value.SqrMagnitude() > 1.f) value = value.Normalized();
  external_ = value;
}

void Joystick::Follow(Vector2 screenPoint) {
  const RectTransform* background = gameObject->GetComponent<RectTransform>();
  Vector2 local;
  // When the point cannot be mapped, the last value and handle position stay, and the pointer
  // still holds the stick.
  if (!background || !background->ScreenPointToLocal(screenPoint, local)) return;
  const UiRect r = background->Rect();
  const Vector2 radius = r.Size() * 0.5f;
  if (radius.x <= 0.f || radius.y <= 0.f) return;
  const Vector2 offset = local - r.Center();
  // Each axis has its own radius: on a 200×100 background an offset of (50, 25) gives (0.5, 0.5).
  // Past length 1 only the direction is kept.
  Vector2 v{offset.x / radius.x, offset.y / radius.y};
  if (v.SqrMagnitude() > 1.f) v = v.Normalized();
  input_ = v;
  if (handle) handle->SetAnchoredPosition({v.x * radius.x * handleRange, v.y * radius.y * handleRange});
}

void Joystick::Release() {
  pointerId_ = NO_POINTER;
  input_ = {};
  if (handle) handle->SetAnchoredPosition({});
}

}  // namespace engine
