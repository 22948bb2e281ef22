#pragma once
// What the canvases show this frame, flattened in drawing order: each live graphic with its map to
// pixels, its rectangle, the fade groups' opacity and whether it takes pointers, and the clip
// changes of scroll views. Building it also lays the trees out. Drawing walks it forwards, pointer
// ray casts backwards.
//
// Building walks the objects as they are now, but does not look through each object's components
// for the interface ones every time: it keeps notes on them (UiTreeNode), good while no interface
// component was made or freed (UiComponentCount). An element made by RectTransform::Create, whose
// rect transform comes right after its Transform, keeps its own notes in that rect transform; each
// canvas keeps the notes on its other objects in the order they are visited.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTreeNode.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

class UiTree {
 public:
  struct Item {
    enum class Kind { GRAPHIC, PUSH_CLIP, POP_CLIP };
    Kind kind = Kind::GRAPHIC;
    const Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Affine2 toPixels{};  // the element's own units to pixels
    UiRect rect{};       // the element's rectangle in its own units
    float alpha = 1.f;   // opacity of the fade groups above
    bool blocksRaycasts = true;
    bool clipped = false;
    engine::Rect clip{};  // pixels: where the graphic may show (GRAPHIC), the new clip (PUSH_CLIP)
  };

  // Lays out and lists the canvases, given bottom first.
  void Build(const std::vector<Canvas*>& canvases);
  const std::vector<Item>& Items() const { return items_; }
  // The object of the top-most graphic that takes pointers at pixel (origin top left), or nullptr.
  GameObject* Raycast(Vector2 pixel) const;
  // How many of the objects from root down (hidden ones too) a canvas there keeps the notes on.
  static std::size_t CanvasNotesBelow(const Transform& root);

 private:
  struct State {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool clipped = false;
    engine::Rect clip{};
    // The fade groups' say on whether controls may act, from the canvas's object down; settled when
    // a group that ignores the ones above was met, else the groups above the canvas have theirs.
    bool interactable = true;
    bool interactionSettled = false;
  };
  void Visit(Transform& node, const Affine2& worldToPixels, Vector2 parentSize, Vector2 parentPivot,
             State state, const Canvas* canvas);
  // The notes on node, brought up to date.
  const UiTreeNode& Notes(const Transform& node);
  // The rect transform right after the object's Transform, which keeps the object's notes.
  static RectTransform* NotesKeeper(const GameObject& object);
  static void Learn(UiTreeNode& notes, const Transform& node, std::uint64_t componentCount);
  // Whether the fade groups let the controls of an object with this state act (CanvasGroup's
  // AllowsInteraction).
  bool GroupsAllow(const State& state);

  std::vector<Item> items_;
  Canvas* visiting_ = nullptr;
  std::size_t cursor_ = 0;  // the place in visiting_'s notes
  int aboveAllows_ = -1;    // the groups above visiting_'s object: unknown, no, yes
};

}  // namespace engine
