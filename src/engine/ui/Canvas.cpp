/*
 * Sizes, places and projects an interface canvas, and keeps the shared lists of live and root
 * canvases. Going live or getting a new window size leads to ApplyScreen, which positions and
 * scales a root screen canvas and lays its children out when the size in canvas units differs from
 * the one last applied. The root list is rebuilt on request, after canvases were made, freed, went
 * live or dead, or the parents above one changed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// The roots among the live canvases, as LiveRootCanvases last found them.
struct RootCache {
  std::vector<Canvas*> roots;
  // Canvases made or freed: any of them may stand above a live one.
  std::uint64_t madeOrFreed = 0;
  // Starts unequal to madeOrFreed, so the first LiveRootCanvases call resets what each live canvas
  // has learnt.
  std::uint64_t seenMadeOrFreed = ~std::uint64_t{0};
  bool stale = true;  // a canvas went live or dead
};

RootCache& Roots() {
  static RootCache cache;
  return cache;
}

std::uint64_t NextCanvasNumber() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

Canvas::Canvas(RenderMode mode, int order)
    : renderMode(mode), sortingOrder(order), creationNumber_(NextCanvasNumber()) {
  ++Roots().madeOrFreed;
}

Canvas::~Canvas() {
  // Finds nothing when OnBecameDead has already taken the canvas out, which does no harm.
  std::erase(Registry(), this);
  ++Roots().madeOrFreed;
  Roots().stale = true;
}

const std::vector<Canvas*>& Canvas::LiveCanvases() { return Registry(); }

const std::vector<Canvas*>& Canvas::LiveRootCanvases() {
  RootCache& cache = Roots();
  // A canvas added to or removed from an object higher up changes who is a root while the parent
  // pointers stay the same. RootStillKnown cannot notice that, so a changed count makes every live
  // canvas learn again.
  if (cache.seenMadeOrFreed != cache.madeOrFreed) {
    for (Canvas* canvas : Registry()) canvas->ancestorCount_ = ROOT_UNKNOWN;
    cache.seenMadeOrFreed = cache.madeOrFreed;
  }
  bool changed = cache.stale;
  for (Canvas* canvas : Registry()) {
    if (canvas->RootStillKnown()) continue;
    canvas->LearnRoot();
    changed = true;
  }
  if (changed) {
    // As much room as the live canvases have: a root going live allocates nothing here.
    cache.roots.reserve(Registry().capacity());
    cache.roots.clear();
    for (Canvas* canvas : Registry()) {
      if (canvas->root_) cache.roots.push_back(canvas);
    }
    cache.stale = false;
  }
  return cache.roots;
}

// Compares the present line of parents with the kept one, pointer by pointer. With two kept
// ancestors, a third fails inside the loop at i = 2, and a line of only one ends with i = 1 and
// fails at the return.
bool Canvas::RootStillKnown() const {
  if (ancestorCount_ < 0 || ancestorCount_ > KEPT_ANCESTORS) return false;
  int i = 0;
  for (const Transform* t = transform->Parent(); t; t = t->Parent(), ++i) {
    if (i >= ancestorCount_ || ancestors_[i] != t) return false;
  }
  return i == ancestorCount_;
}

void Canvas::LearnRoot() {
  root_ = IsRoot();
  int i = 0;
  for (const Transform* t = transform->Parent(); t; t = t->Parent(), ++i) {
    // Counting goes on past the 16 kept places: a count of 17 tells RootStillKnown that the line
    // is not fully kept, so it answers false.
    if (i < KEPT_ANCESTORS) ancestors_[i] = t;
  }
  ancestorCount_ = i;
}

void Canvas::OnAwake() { ApplyScreen(); }

void Canvas::OnBuilt() {
  // Room for the tree's notes on the objects below that keep none of their own, so that a pooled
  // canvas's first spawn allocates nothing.
  treeNodes_.reserve(UiTree::CanvasNotesBelow(*transform));
}

void Canvas::OnBecameLive() {
  Registry().push_back(this);
  ancestorCount_ = ROOT_UNKNOWN;
  Roots().stale = true;
  ApplyScreen();
}

void Canvas::OnBecameDead() {
  std::erase(Registry(), this);
  Roots().stale = true;
}

float Canvas::ScaleFactor() const {
  if (renderMode == RenderMode::WORLD_SPACE) return 1.f;
  const Vector2 screen = ScreenSize();
  // Size divides by this result and log2 needs ratios above zero, so a window or reference without
  // extent gives 1.
  if (screen.x <= 0.f || screen.y <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f)
    return 1.f;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  // A 2400×1080 window against 1920×1080 gives ratios 1.25 and 1; the scale is 1 and the canvas
  // becomes 2400 units wide.
  if (matchMode == ScreenMatchMode::EXPAND) return std::min(byWidth, byHeight);
  const float match = Clamp01(matchWidthOrHeight);
  // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 have logs 1 and -1,
  // which average 0 and give scale 1, where a plain average would give 1.25.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

Vector2 Canvas::Size() const {
  if (renderMode == RenderMode::WORLD_SPACE) return worldSize_;
  return ScreenSize() / ScaleFactor();
}

void Canvas::SetSize(Vector2 size) {
  worldSize_ = {std::max(size.x, 0.f), std::max(size.y, 0.f)};
  if (renderMode == RenderMode::WORLD_SPACE) RelayoutChildren();
}

Vector2 Canvas::ScreenSize() const {
  // A size given through SetScreenSize takes precedence over the input's from then on.
  if (hasScreenSize_ || !gameObject) return screenSize_;
  return GetEngine().input.ScreenSize();
}

void Canvas::SetScreenSize(Vector2 screenSize) {
  if (hasScreenSize_ && screenSize == screenSize_) return;
  screenSize_ = screenSize;
  hasScreenSize_ = true;
  ApplyScreen();
}

void Canvas::SetWorldToPixels(const Affine2& worldToPixels) {
  worldToPixels_ = worldToPixels;
  hasProjection_ = true;
}

bool Canvas::IsRoot() const {
  for (Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent()) {
    if (t->gameObject->GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::ApplyScreen() {
  if (!gameObject || renderMode != RenderMode::SCREEN_SPACE) return;
  const Vector2 screen = ScreenSize();
  const float scale = ScaleFactor();
  if (IsRoot()) {
    transform->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
    transform->SetLocalScale({scale, scale, 1.f});
  }
  // Interface screen space (y up) to pixels (y down).
  SetWorldToPixels({{1.f, 0.f}, {0.f, -1.f}, {0.f, screen.y}});
  // Comparing canvas units skips needless layout: under EXPAND, a window going from 1920×1080 to
  // 3840×2160 doubles the scale and leaves Size unchanged. The initial {-1, -1} makes the first
  // real size lay the children out.
  if (Size() != appliedSize_) RelayoutChildren();
}

void Canvas::RelayoutChildren() {
  if (!transform) return;
  appliedSize_ = Size();
  for (Transform* child : transform->Children()) {
    if (auto* rect = child->gameObject->GetComponent<RectTransform>())
      rect->LayoutTree(appliedSize_, {0.5f, 0.5f});
  }
}

}  // namespace engine
