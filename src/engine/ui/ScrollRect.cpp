/*
 * Slides a content rectangle under a viewport by writing its anchored position, from drags, glides
 * and direct calls alike. A drag stores where finger and content began and places the content from
 * those two points. LateUpdate then measures the speed while the drag lasts, spends it as a glide
 * after release, and reports movement. Apart from setting a normalised position, these moves pass
 * through ClampOffset, which relies on GetBounds putting both rectangles in the viewport's units.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
const float& Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  return viewport_ ? viewport_ : (gameObject ? gameObject->GetComponent<RectTransform>() : nullptr);
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  if (RectTransform* v = Viewport()) v->clipChildren = true;
}

void ScrollRect::Awake() {
  if (RectTransform* v = Viewport()) v->clipChildren = true;
  // Starts the comparison at the present position, so the first LateUpdate doesn't report the
  // initial placement as a move.
  if (content_) previousContent_ = content_->AnchoredPosition();
}

void ScrollRect::OnBecameDead() {
  Behaviour::OnBecameDead();
  // A drag left open here would make OnBeginDrag refuse every later one.
  dragging_ = false;
  velocity_ = {};
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
  const RectTransform* view = Viewport();
  if (!view || !content_) return false;
  const UiRect viewRect = view->Rect();
  bounds.viewMin = viewRect.min;
  bounds.viewMax = viewRect.max;
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  // Going through world corners takes in the content's own scale and rotation; the result is the
  // upright box around them.
  for (const Vector3& corner : content_->WorldCorners()) {
    const Vector2 p = view->transform->InverseTransformPoint(corner).XY();
    min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y)};
    max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y)};
  }
  const Vector2 pivot = content_->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float viewSize = Axis(bounds.viewMax, axis) - Axis(bounds.viewMin, axis);
    const float excess = viewSize - (Axis(max, axis) - Axis(min, axis));
    if (excess <= 0.f) continue;
    // Grows the box about the pivot. With a view of 0..100, content at 30..70 and pivot 0, excess
    // is 60 and center 80, giving 30..130: the left edge stays, so clamping later aligns that edge
    // with the view's.
    const float center = (Axis(min, axis) + Axis(max, axis)) * 0.5f - excess * (Axis(pivot, axis) - 0.5f);
    Axis(min, axis) = center - viewSize * 0.5f;
    Axis(max, axis) = center + viewSize * 0.5f;
  }
  bounds.contentMin = min;
  bounds.contentMax = max;
  return true;
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
  Vector2 offset{};
  Bounds b;
  if (movementType == MovementType::UNRESTRICTED || !GetBounds(b)) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    // With a view of 0..100 and content at 0..300, a delta of 20 leaves a gap on the left and
    // gives -20; a delta of -250 puts the right edge at 50 and gives 50. GetBounds makes content
    // at least view-sized, so both ends can't need correcting at once. The small tolerance ignores
    // rounding.
    const float minOffset = Axis(b.viewMin, axis) - (Axis(b.contentMin, axis) + Axis(delta, axis));
    const float maxOffset = Axis(b.viewMax, axis) - (Axis(b.contentMax, axis) + Axis(delta, axis));
    if (minOffset < -0.001f) {
      Axis(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      Axis(offset, axis) = maxOffset;
    }
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  Bounds b;
  if (!GetBounds(b)) return 0.f;
  const float contentSize = Axis(b.contentMax, axis) - Axis(b.contentMin, axis);
  const float viewSize = Axis(b.viewMax, axis) - Axis(b.viewMin, axis);
  // With nothing hidden the division below would be by about zero, so the answer is just one end
  // or the other.
  if (contentSize - viewSize <= 0.001f) return Axis(b.viewMin, axis) > Axis(b.contentMin, axis) ? 1.f : 0.f;
  return (Axis(b.viewMin, axis) - Axis(b.contentMin, axis)) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Bounds b;
  if (!GetBounds(b)) return;
  const float hidden =
      (Axis(b.contentMax, axis) - Axis(b.contentMin, axis)) - (Axis(b.viewMax, axis) - Axis(b.viewMin, axis));
  // For a view of 0..100, content 300 wide and value 0.25, hidden is 200 and the content's low
  // edge goes to -50. The value isn't limited to 0..1 here.
  const float wantedMin = Axis(b.viewMin, axis) - value * hidden;
  Vector2 position = content_->AnchoredPosition();
  Axis(position, axis) += wantedMin - Axis(b.contentMin, axis);
  MoveContent(position);
  Axis(velocity_, axis) = 0.f;
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
  if (content_ && !(content_->AnchoredPosition() == anchoredPosition))
    content_->SetAnchoredPosition(anchoredPosition);
}

Vector2 ScrollRect::ScrollBy(Vector2 delta) {
  if (!content_) return {};
  const Vector2 current = content_->AnchoredPosition();
  Vector2 position = current + delta;
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Clamped after the locked axes are restored, so the limits are tested against the move that
  // will really be made.
  position += ClampOffset(position - current);
  MoveContent(position);
  velocity_ = {};
  return content_->AnchoredPosition() - current;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  const RectTransform* view = Viewport();
  // While one pointer drags, a second one can't take over.
  if (!content_ || !view || dragging_) return;
  // From where the finger went down, so the content keeps under it past the drag threshold.
  if (!view->ScreenPointToLocal(event.pressPosition, dragStartPointer_)) return;
  dragging_ = true;
  dragPointer_ = event.pointerId;
  velocity_ = {};
  dragStartContent_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const RectTransform* view = Viewport();
  Vector2 local;
  if (!dragging_ || event.pointerId != dragPointer_ || !view ||
      !view->ScreenPointToLocal(event.position, local))
    return;
  const Vector2 current = content_->AnchoredPosition();
  // Measured from the start of the drag, not added up per event, so content stopped at an edge
  // moves again only once the finger is back where the limit was met.
  Vector2 position = dragStartContent_ + (local - dragStartPointer_);
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  position += ClampOffset(position - current);
  MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  // The velocity is kept, for LateUpdate to glide on with.
  if (event.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  const float dt = GetTime().unscaledDeltaTime;
  Vector2 position = content_->AnchoredPosition();
  if (!dragging_) {
    const Vector2 offset = ClampOffset({});
    if (!(offset == Vector2{}) || !(velocity_ == Vector2{})) {
      for (int axis = 0; axis < 2; ++axis) {
        float& v = Axis(velocity_, axis);
        if (inertia && dt > 0.f) {
          // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
          // of 1000 is 135 after one second however many frames that took.
          v *= std::pow(decelerationRate, dt);
          // Decay alone only approaches zero, so slow glides are ended here.
          if (std::fabs(v) < 1.f) v = 0.f;
          Axis(position, axis) += v * dt;
        } else {
          v = 0.f;
        }
      }
      // Tests the place the glide would reach; an axis that had to be pushed back loses its speed.
      const Vector2 back = ClampOffset(position - content_->AnchoredPosition());
      position += back;
      if (back.x != 0.f) velocity_.x = 0.f;
      if (back.y != 0.f) velocity_.y = 0.f;
      MoveContent(position);
    }
  } else if (inertia && dt > 0.f) {
    const Vector2 moved = (position - previousContent_) / dt;
    // A blend smooths uneven frames: dt of 0.02 gives the new speed a weight of 0.2, and 0.1 or
    // more takes it whole. A finger held still before release thus lets the speed fade.
    velocity_ = Vector2::Lerp(velocity_, moved, std::fmin(dt * 10.f, 1.f));
  }
  position = content_->AnchoredPosition();
  if (!(position == previousContent_)) {
    // Stored before the call, so a move made by a listener is noticed at the next LateUpdate.
    previousContent_ = position;
    onValueChanged.Invoke(NormalizedPosition());
  }
}

}  // namespace engine
