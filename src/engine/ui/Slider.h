#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the control's
// rectangle (the track). Its fill stretches from the start of the track to the value and its handle
// sits at the value.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

class Slider final : public Selectable {
 public:
  // Anchored from the track's start to the value; give it no size delta of its own (Stretch()).
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;  // anchored at the value
  SliderDirection direction = SliderDirection::LEFT_TO_RIGHT;
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;  // the value snaps to whole numbers
  // Called with the new value whenever a press, a drag or SetValue changes it.
  UiEvent<float> onValueChanged;
  // Called with the value when the finger that pressed the slider lets go (a setting is final then).
  UiEvent<float> onReleased;

  float Value() const { return value_; }
  void SetValue(float value);
  // Sets the value and moves the fill and handle, without calling back (loading saved settings).
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range, 0..1.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP | BEGIN_DRAG | DRAG | END_DRAG; }
  bool UseDragThreshold() const override { return false; }
  bool ReadsHoveredWhileMoving() const override { return false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnAwake() override;

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void FollowPointer(const PointerEvent& event);
  void UpdateVisuals();

  float value_ = 0.f;
};

}  // namespace engine
