/*
 * Computes an element's local position from its anchors, pivot and size delta, and reads outside
 * moves of the Transform back into the anchored position. The setters share one order: take the
 * parent's frame, Absorb under the old values, change them, Write, and lay out the children if the
 * size or pivot may have changed. Size is not stored but worked out by climbing the parents, while
 * LayoutTree passes sizes downwards and saves that climb. The screen methods build on the
 * resulting world transform and the canvas's projection.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Affine2.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Create(Scene& scene, std::string name, Transform* parent) {
  GameObject* object = scene.CreateObject(std::move(name), parent);
  return object->AddComponent<RectTransform>();
}

RectTransform::Frame RectTransform::ParentFrame() const {
  Transform* parent = transform ? transform->Parent() : nullptr;
  if (!parent) return {};
  // The canvas is asked first, so an object with both components gives its children the canvas
  // size and a centred pivot.
  if (const Canvas* canvas = parent->gameObject->GetComponent<Canvas>())
    return {canvas->Size(), {0.5f, 0.5f}};
  if (const RectTransform* rect = parent->gameObject->GetComponent<RectTransform>())
    return {rect->Size(), rect->pivot_};
  return {};
}

// In a parent 800 wide, anchors 0 to 1 with a size delta of -40 give 760. With equal anchors the
// parent's share is zero and the size delta is the size.
Vector2 RectTransform::SizeIn(const Frame& parent) const {
  return {parent.size.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.size.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The result is relative to the parent's pivot, as local positions are. For a parent 800 wide with
// pivot 0.5, anchors 0 to 1 and an own pivot of 0.25, it is -400 + 800 * 0.25 = -200.
Vector2 RectTransform::AnchorReference(const Frame& parent) const {
  const Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
  const Vector2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                       Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {parentMin.x + parent.size.x * anchor.x, parentMin.y + parent.size.y * anchor.y};
}

void RectTransform::Absorb(const Frame& parent) const {
  if (!transform) return;
  const Vector3 local = transform->LocalPosition();
  // While the Transform is as last written, the anchored position rules and must not be
  // recomputed, because the parent may have been resized. At anchor 1 in a parent 800 wide with a
  // centred pivot, -10 was written as 390; recomputing at width 1000 would give 390 - 500 = -110
  // and the element would no longer follow the edge.
  if (written_ && transform->Parent() == writtenParent_ && local == writtenLocal_) return;
  anchoredPosition_ = local.XY() - AnchorReference(parent);
  writtenLocal_ = local;
  writtenParent_ = transform->Parent();
  written_ = true;
}

void RectTransform::Write(const Frame& parent) {
  if (!transform) return;
  const Vector2 target = AnchorReference(parent) + anchoredPosition_;
  const Vector3 local = transform->LocalPosition();
  // Layout sets only x and y; the depth stays as it was.
  const Vector3 wanted{target.x, target.y, local.z};
  if (!(local == wanted)) transform->SetLocalPosition(wanted);
  // Remembered so that the next Absorb knows this position as its own and not as an outside move.
  writtenLocal_ = wanted;
  writtenParent_ = transform->Parent();
  written_ = true;
}

void RectTransform::Relayout() {
  if (transform) LayoutChildren(*transform, Size(), pivot_);
}

// An outside move is taken in against this frame before the position is written; the other way
// round, Write would overwrite it.
Vector2 RectTransform::LayoutSelf(Vector2 parentSize, Vector2 parentPivot) {
  const Frame parent{parentSize, parentPivot};
  Absorb(parent);
  Write(parent);
  return SizeIn(parent);
}

void RectTransform::LayoutTree(Vector2 parentSize, Vector2 parentPivot) {
  LayoutChildren(*transform, LayoutSelf(parentSize, parentPivot), pivot_);
}

void RectTransform::LayoutChildren(Transform& parent, Vector2 size, Vector2 pivot) {
  for (Transform* child : parent.Children()) {
    if (RectTransform* rect = child->gameObject->GetComponent<RectTransform>()) {
      rect->LayoutTree(size, pivot);
    } else {
      // An object without a rectangle gives its children an empty one with a centred pivot, the
      // same as ParentFrame's default.
      LayoutChildren(*child, {}, {0.5f, 0.5f});
    }
  }
}

// Absorb has to run before the anchors change, since it measures from the reference point they
// define. The anchored position is kept, so the element moves along with that point.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  anchorMin_ = min;
  anchorMax_ = max;
  Write(parent);
  Relayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  pivot_ = pivot;
  Write(parent);
  Relayout();
}

Vector2 RectTransform::AnchoredPosition() const {
  Absorb(ParentFrame());
  return anchoredPosition_;
}

// The size stays the same and children follow through their parent Transform, so no new layout is
// needed.
void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  anchoredPosition_ = position;
  Write(parent);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  sizeDelta_ = sizeDelta;
  Write(parent);
  Relayout();
}

// With anchored position 0, size delta 100 and pivot 0.25, the offsets are -25 and 75.
Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2{sizeDelta_.x * (1.f - pivot_.x), sizeDelta_.y * (1.f - pivot_.y)};
}

// The inverse of OffsetMin and OffsetMax: offsets 10 and -30 with pivot 0.5 give a size delta of
// -40 and an anchored position of 10 - 20 = -10.
void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  sizeDelta_ = offsetMax - offsetMin;
  anchoredPosition_ = offsetMin + Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
  Write(parent);
  Relayout();
}

// Anchor {1, 1} with position {-10, -10} puts the element's upper-right corner 10 units inside the
// parent's.
void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  Write(parent);
  Relayout();
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
  const Frame parent = ParentFrame();
  Absorb(parent);
  anchorMin_ = {0.f, 0.f};
  anchorMax_ = {1.f, 1.f};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = offsetMax - offsetMin;
  anchoredPosition_ = offsetMin + sizeDelta_ * 0.5f;
  Write(parent);
  Relayout();
}

Vector2 RectTransform::Size() const { return SizeIn(ParentFrame()); }

// The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
UiRect RectTransform::Rect() const {
  const Vector2 size = Size();
  const Vector2 min{-pivot_.x * size.x, -pivot_.y * size.y};
  return {min, min + size};
}

Canvas* RectTransform::GetCanvas() const {
  return gameObject ? gameObject->GetComponentInParent<Canvas>() : nullptr;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const UiRect r = Rect();
  const Affine& world = transform->World();
  return {world.Point({r.min.x, r.min.y, 0.f}), world.Point({r.min.x, r.max.y, 0.f}),
          world.Point({r.max.x, r.max.y, 0.f}), world.Point({r.max.x, r.min.y, 0.f})};
}

engine::Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? ScreenRect(*canvas) : engine::Rect{};
}

engine::Rect RectTransform::ScreenRect(const Canvas& canvas) const {
  const Affine2& toPixels = canvas.WorldToPixels();
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  // All four corners count, since after a rotation or the flip of y any of them can be the extreme
  // one.
  for (const Vector3& corner : WorldCorners()) {
    const Vector2 p = toPixels.Point(corner.XY());
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ScreenPointToLocal(Vector2 point, Vector2& local) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->HasProjection()) return false;
  // Goes back from screen point to canvas pixels, then to the world, then into the element.
  // Without a canvas or projection, local is left untouched.
  const Vector2 world = canvas->WorldToPixels().Inverse().Point(canvas->ScreenPointToPixels(point));
  local = Affine2::FromWorld(transform->World()).Inverse().Point(world);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
  Vector2 local;
  return ScreenPointToLocal(point, local) && Rect().Contains(local);
}

}  // namespace engine
