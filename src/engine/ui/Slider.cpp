/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * positions become a fraction of the track, then a value, and pass through Set, which clamps,
 * redraws and notifies. Direct calls join the same path at Set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnAwake() {
  Selectable::OnAwake();
  UpdateVisuals();
}

float Slider::Clamped(float value) const {
  // The range may run backwards (minValue above maxValue), so the bounds are sorted before
  // clamping.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  float v = Clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamped(value);
  const bool changed = v != value_;
  value_ = v;
  // Done even for an unchanged value, as the range or direction may differ since the last call.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.f;
  // Works for a backwards range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(minValue, maxValue, Clamp01(normalized))); }

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) FollowPointer(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  if (IsInteractable()) onReleased.Invoke(value_);
}

void Slider::FollowPointer(const PointerEvent& event) {
  const RectTransform* track = gameObject->GetComponent<RectTransform>();
  Vector2 local;
  if (!track || !track->ScreenPointToLocal(event.position, local)) return;
  const UiRect r = track->Rect();
  float t = 0.f;
  switch (direction) {
    case SliderDirection::LEFT_TO_RIGHT:
      t = (local.x - r.min.x) / std::max(r.Width(), 1e-6f);
      break;
    case SliderDirection::RIGHT_TO_LEFT:
      // On a track from -100 to 100, a pointer at 50 gives 50 / 200 = 0.25. The tiny floor avoids
      // dividing by a zero width, and SetNormalizedValue limits the result to 0..1.
      t = (r.max.x - local.x) / std::max(r.Width(), 1e-6f);
      break;
    case SliderDirection::BOTTOM_TO_TOP:
      t = (local.y - r.min.y) / std::max(r.Height(), 1e-6f);
      break;
    case SliderDirection::TOP_TO_BOTTOM:
      t = (r.max.y - local.y) / std::max(r.Height(), 1e-6f);
      break;
  }
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  Vector2 fillMin{0.f, 0.f};
  Vector2 fillMax{1.f, 1.f};
  Vector2 handleMin{0.f, 0.f};
  Vector2 handleMax{1.f, 1.f};
  switch (direction) {
    case SliderDirection::LEFT_TO_RIGHT:
      fillMax.x = t;
      handleMin.x = handleMax.x = t;
      break;
    case SliderDirection::RIGHT_TO_LEFT:
      // At t = 0.25 the fill spans 0.75..1 and the handle sits at 0.75.
      fillMin.x = 1.f - t;
      handleMin.x = handleMax.x = 1.f - t;
      break;
    case SliderDirection::BOTTOM_TO_TOP:
      fillMax.y = t;
      handleMin.y = handleMax.y = t;
      break;
    case SliderDirection::TOP_TO_BOTTOM:
      fillMin.y = 1.f - t;
      handleMin.y = handleMax.y = 1.f - t;
      break;
  }
  if (fillRect) fillRect->SetAnchors(fillMin, fillMax);
  if (handleRect) handleRect->SetAnchors(handleMin, handleMax);
}

}  // namespace engine
