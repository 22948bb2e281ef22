/*
 * Walks each canvas depth first and writes a flat list in drawing order: an object's graphics,
 * then its clip, its children and the end of the clip. Visit does the walk and takes each object's
 * interface components from Notes, which calls Learn when the stored ones are out of date.
 * visiting_, cursor_ and aboveAllows_ belong to the walk of one canvas and are reset before each.
 * Raycast reads the finished list from the end, so it answers for the last Build.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponentCount.h"

namespace engine {
namespace {

// All four corners are needed because the map may rotate: for a square turned by 45 degrees, two
// opposite corners alone would give a box without width or height.
engine::Rect PixelBounds(const Affine2& toPixels, const UiRect& r) {
  const Vector2 corners[4] = {toPixels.Point(r.min), toPixels.Point({r.min.x, r.max.y}),
                              toPixels.Point(r.max), toPixels.Point({r.max.x, r.min.y})};
  Vector2 min = corners[0];
  Vector2 max = corners[0];
  for (const Vector2& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  // Areas that do not meet give a size of zero, not a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

void UiTree::Build(const std::vector<Canvas*>& canvases) {
  items_.clear();
  for (Canvas* canvas : canvases) {
    if (!canvas->HasProjection()) continue;
    visiting_ = canvas;
    cursor_ = 0;
    aboveAllows_ = -1;
    // Only the canvas's own object is visited with a canvas, which gives its size; Visit passes
    // nullptr for everything below.
    Visit(*canvas->transform, canvas->WorldToPixels(), {}, {0.5f, 0.5f}, State{}, canvas);
  }
  visiting_ = nullptr;
}

RectTransform* UiTree::NotesKeeper(const GameObject& object) {
  const auto& components = object.Components();
  if (components.size() < 2) return nullptr;
  Component* second = components[1].get();
  // An exact type match, so a class derived from RectTransform does not count as a keeper.
  return typeid(*second) == typeid(RectTransform) ? static_cast<RectTransform*>(second) : nullptr;
}

std::size_t UiTree::CanvasNotesBelow(const Transform& root) {
  // Visit skips hidden objects but they are counted here, so this is the most slots one walk from
  // root can use.
  std::size_t count = NotesKeeper(*root.gameObject) ? 0 : 1;
  for (const Transform* child : root.Children()) count += CanvasNotesBelow(*child);
  return count;
}

const UiTreeNode& UiTree::Notes(const Transform& node) {
  UiTreeNode* notes = nullptr;
  if (RectTransform* keeper = NotesKeeper(*node.gameObject)) {
    notes = &keeper->treeNotes_;
  } else {
    std::vector<UiTreeNode>& nodes = visiting_->treeNodes_;
    if (cursor_ == nodes.size()) nodes.emplace_back();
    // Slots are handed out in visiting order, and cursor_ moves on only for objects that keep no
    // notes themselves.
    notes = &nodes[cursor_++];
  }
  const std::uint64_t now = UiComponentCount::Now();
  // Hiding an object shifts later ones onto slots filled for others, which the node comparison
  // catches; the count catches components made or freed since.
  if (notes->node != &node || notes->componentCount != now) Learn(*notes, node, now);
  return *notes;
}

void UiTree::Learn(UiTreeNode& notes, const Transform& node, std::uint64_t componentCount) {
  // Starts from empty notes, or old counts and pointers would mix with the new ones.
  notes = UiTreeNode{};
  notes.node = &node;
  notes.componentCount = componentCount;
  for (const auto& component : node.gameObject->Components()) {
    const Component& held = *component;
    const std::type_info& type = typeid(held);
    if (type == typeid(RectTransform)) notes.rect = static_cast<RectTransform*>(component.get());
    if (type == typeid(CanvasGroup)) {
      notes.lastGroup = static_cast<const CanvasGroup*>(component.get());
      // Set once, while lastGroup is overwritten by each group found; with a single group both are
      // the same.
      if (!notes.firstGroup) notes.firstGroup = notes.lastGroup;
    }
    if (auto* selectable = dynamic_cast<Selectable*>(component.get())) {
      if (notes.selectableCount < UiTreeNode::KEPT) {
        notes.selectables[notes.selectableCount++] = selectable;
      } else {
        // A fifth selectable is not stored; the flag makes Visit look through all components
        // instead.
        notes.overflow = true;
      }
    }
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      if (notes.graphicCount < UiTreeNode::KEPT) {
        notes.graphics[notes.graphicCount++] = graphic;
      } else {
        notes.overflow = true;
      }
    }
  }
}

bool UiTree::GroupsAllow(const State& state) {
  if (!state.interactable) return false;
  if (state.interactionSettled) return true;
  // The groups above the canvas are asked at most once per canvas, and only when a control needs
  // the answer.
  if (aboveAllows_ < 0) {
    const Transform* above = visiting_->transform->Parent();
    aboveAllows_ = !above || CanvasGroup::AllowsInteraction(*above) ? 1 : 0;
  }
  return aboveAllows_ == 1;
}

// The state comes by value, so what a group or clip changes here reaches the children but not the
// siblings.
void UiTree::Visit(Transform& node, const Affine2& worldToPixels, Vector2 parentSize, Vector2 parentPivot,
                   State state, const Canvas* canvas) {
  GameObject& object = *node.gameObject;
  if (!object.ActiveInHierarchy()) return;

  // A copy: visiting the children below may add notes and move these.
  const UiTreeNode notes = Notes(node);
  RectTransform* rect = notes.rect;
  const CanvasGroup* group = notes.lastGroup;

  // The own rectangle, and the frame the children are laid out in.
  Vector2 size{};
  Vector2 pivot{0.5f, 0.5f};
  if (canvas) {
    size = canvas->Size();
  } else if (rect) {
    size = rect->LayoutSelf(parentSize, parentPivot);
    pivot = rect->Pivot();
  }
  // The pivot is the origin of the own units: size 200 by 100 with pivot (0.5, 0) runs from (-100,
  // 0) to (100, 100).
  const Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
  const UiRect own{min, min + size};

  if (group && group->IsActiveAndEnabled()) {
    if (group->ignoreParentGroups) {
      state.alpha = Clamp01(group->alpha);
      state.blocksRaycasts = group->blocksRaycasts;
    } else {
      // Opacities multiply down the tree: 0.5 inside 0.5 shows at 0.25. A group that ignores its
      // parents starts again from its own value.
      state.alpha *= Clamp01(group->alpha);
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
  }
  if (const CanvasGroup* first = notes.firstGroup; first && first->IsActiveAndEnabled()) {
    if (first->ignoreParentGroups) {
      state.interactable = first->interactable;
      // Stays set for everything below. A lower group can still forbid interaction, because
      // GroupsAllow tests interactable first.
      state.interactionSettled = true;
    } else {
      state.interactable = state.interactable && first->interactable;
    }
  }

  const Affine2 toPixels = worldToPixels * Affine2::FromWorld(node.World());
  // Runs before the object's own clip is applied, so clipChildren cuts the children but not the
  // object's own graphics.
  auto add = [&](const Graphic* graphic) {
    if (!graphic->IsActiveAndEnabled()) return;
    Item item;
    item.graphic = graphic;
    item.object = &object;
    item.toPixels = toPixels;
    item.rect = own;
    item.alpha = state.alpha;
    item.blocksRaycasts = state.blocksRaycasts;
    item.clipped = state.clipped;
    item.clip = state.clip;
    items_.push_back(item);
  };
  if (notes.overflow) {
    for (const auto& component : object.Components()) {
      if (auto* selectable = dynamic_cast<Selectable*>(component.get()))
        selectable->UpdateTint(GroupsAllow(state));
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) add(graphic);
    }
  } else {
    for (int i = 0; i < notes.selectableCount; ++i) notes.selectables[i]->UpdateTint(GroupsAllow(state));
    for (int i = 0; i < notes.graphicCount; ++i) add(notes.graphics[i]);
  }

  const bool clips = rect && rect->clipChildren;
  if (clips) {
    const engine::Rect area = PixelBounds(toPixels, own);
    // The pushed area is already cut by the outer clip, so a nested view cannot show outside the
    // one around it.
    state.clip = state.clipped ? Intersect(state.clip, area) : area;
    state.clipped = true;
    Item push;
    push.kind = Item::Kind::PUSH_CLIP;
    push.object = &object;
    push.clipped = true;
    push.clip = state.clip;
    items_.push_back(push);
  }
  const bool framed = canvas || rect;
  // Goes by index and reads the size anew each time, so no iterator is left stale if the list of
  // children changes during the walk.
  for (std::size_t i = 0; i < node.Children().size(); ++i) {
    Transform* child = node.Children()[i];
    // worldToPixels is passed on unchanged because each node adds its full world transform itself.
    // An object with neither canvas nor rect transform gives its children a parent size of zero.
    Visit(*child, worldToPixels, framed ? size : Vector2{}, pivot, state, nullptr);
  }
  if (clips) {
    Item pop;
    pop.kind = Item::Kind::POP_CLIP;
    pop.object = &object;
    items_.push_back(pop);
  }
}

GameObject* UiTree::Raycast(Vector2 pixel) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    const Item& item = *it;
    if (item.kind != Item::Kind::GRAPHIC || !item.graphic->raycastTarget || !item.blocksRaycasts) continue;
    // The clip is compared in pixels, but the rectangle below in own units through the inverse
    // map, so rotated elements are hit by their true shape.
    if (item.clipped && !item.clip.Contains(pixel)) continue;
    if (item.rect.Contains(item.toPixels.Inverse().Point(pixel))) return item.object;
  }
  return nullptr;
}

}  // namespace engine
