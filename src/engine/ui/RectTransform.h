#pragma once
// The layout of an interface element: where its rectangle sits in its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 its lower-left corner, 1,1 its upper-right);
// the rectangle is the anchors' span plus sizeDelta; the pivot is the point of the rectangle (as
// fractions of it) that sits anchoredPosition away from the anchors' reference point. Units are
// canvas units, y up. The element's Transform carries the result: its local position is the pivot's
// place in the parent, so world positions, parenting and the hierarchy work as for any object. A move
// of the Transform made by someone else (a re-parent keeping the pose, an animation) is taken in as a
// new anchored position.
//
// The parent's rectangle is that of the parent's RectTransform, or the whole canvas when the parent
// is the canvas's object; a parent with neither gives an empty rectangle at its origin.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiComponentCount.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTreeNode.h"

namespace engine {

class Canvas;
class Scene;

class RectTransform final : public Component {
 public:
  RectTransform() { UiComponentCount::Note(); }
  ~RectTransform() override { UiComponentCount::Note(); }

  // Creates an object with a rect transform under parent (a canvas's object or another element).
  static RectTransform* Create(Scene& scene, std::string name, Transform* parent);

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta);
  // The rectangle's edges relative to the anchors' corners (lower-left, upper-right).
  Vector2 OffsetMin() const {
    return AnchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
  }
  Vector2 OffsetMax() const;
  void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);

  // A fixed-size element pinned by its pivot to one point of the parent (anchor and pivot alike).
  void Place(Vector2 anchor, Vector2 position, Vector2 size);
  // Fills the parent, with edges at offsetMin from its lower-left and offsetMax from its upper-right.
  void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});

  // The rectangle's size in canvas units.
  Vector2 Size() const;
  // The rectangle in the element's own units, relative to the pivot.
  UiRect Rect() const;
  // The canvas above, if any.
  Canvas* GetCanvas() const;
  // The rectangle's corners in the world: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The rectangle on the window in pixels (origin top left, y down); its bounds if rotated.
  engine::Rect ScreenRect() const;
  // The same on the canvas above, already known (a search up the parents less).
  engine::Rect ScreenRect(const Canvas& canvas) const;
  // An interface screen point (y up, as in pointer events) in the element's own units.
  bool ScreenPointToLocal(Vector2 point, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 point) const;

  // Children are drawn, and take pointers, only inside this rectangle (scroll views set it).
  bool clipChildren = false;

  // Places this element in a parent rectangle of parentSize whose pivot is parentPivot; returns its
  // own size. Called by the canvas and the interface system; game code uses the setters.
  Vector2 LayoutSelf(Vector2 parentSize, Vector2 parentPivot);
  // The same for this element and everything under it.
  void LayoutTree(Vector2 parentSize, Vector2 parentPivot);
  static void LayoutChildren(Transform& parent, Vector2 size, Vector2 pivot);

 private:
  friend class UiTree;
  struct Frame {
    Vector2 size{};
    Vector2 pivot{0.5f, 0.5f};
  };
  Frame ParentFrame() const;
  Vector2 SizeIn(const Frame& parent) const;
  Vector2 AnchorReference(const Frame& parent) const;
  // Takes in a move of the Transform made by someone else since the last write.
  void Absorb(const Frame& parent) const;
  // Puts the Transform where the anchored position says.
  void Write(const Frame& parent);
  // After a change of the own size: lays the children out again.
  void Relayout();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.f, 100.f};
  mutable Vector2 anchoredPosition_{};
  mutable Vector3 writtenLocal_{};
  mutable const Transform* writtenParent_ = nullptr;
  mutable bool written_ = false;
  // The interface tree's notes on this element's object (see UiTree.h).
  UiTreeNode treeNotes_;
};

}  // namespace engine
