#pragma once
// What the canvases show this frame, flattened in drawing order: each live graphic with its map to
// pixels, its rectangle, the fade groups' opacity and whether it takes pointers, and the clip
// changes of scroll views. Building it also lays the trees out. Drawing walks it forwards, pointer
// ray casts backwards.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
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

 private:
  struct State {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool clipped = false;
    engine::Rect clip{};
  };
  void Visit(Transform& node, const Affine2& worldToPixels, Vector2 parentSize, Vector2 parentPivot,
             State state, const Canvas* canvas);

  std::vector<Item> items_;
};

}  // namespace engine
