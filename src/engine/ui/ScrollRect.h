#pragma once
// A scroll view: a content rectangle larger than its viewport, moved by dragging, clamped to the
// viewport's edges, gliding on after a flick. Children of the viewport are drawn and take pointers
// only inside it. Normalised positions: 0 shows the content's left (bottom) edge, 1 its right (top).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { CLAMPED, UNRESTRICTED };

class ScrollRect final : public Behaviour, public PointerHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::CLAMPED;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of a glide's speed left after one second
  // Called with the normalised position whenever the content moved.
  UiEvent<Vector2> onValueChanged;

  RectTransform* Content() const { return content_; }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible window; the scroll view's own rectangle when not set. It clips its children.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);

  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  Vector2 NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  }
  Vector2 Velocity() const { return velocity_; }
  // Moves the content by delta (its own anchored units) on the axes that scroll, kept within the
  // limits; returns the move made. Drag code calls it every frame while a dragged thing is held
  // near an edge of the view.
  Vector2 ScrollBy(Vector2 delta);
  void StopMovement() { velocity_ = {}; }

  unsigned HandledEvents() const override { return BEGIN_DRAG | DRAG | END_DRAG; }
  bool ReadsHoveredWhileMoving() const override { return false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Awake() override;
  void LateUpdate() override;

 protected:
  void OnBecameDead() override;

 private:
  struct Bounds {
    Vector2 viewMin, viewMax, contentMin, contentMax;
  };
  // The viewport's and content's rectangles in the viewport's own units; content smaller than the
  // viewport counts as viewport-sized, placed by its pivot.
  bool GetBounds(Bounds& bounds) const;
  // How far the content must move to be back inside, were it moved by delta first.
  Vector2 ClampOffset(Vector2 delta) const;
  void SetNormalizedPosition(float value, int axis);
  void MoveContent(Vector2 anchoredPosition);
  float NormalizedOnAxis(int axis) const;

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  Vector2 velocity_{};
  Vector2 dragStartPointer_{};
  Vector2 dragStartContent_{};
  Vector2 previousContent_{};
  int dragPointer_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
