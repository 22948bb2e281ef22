#include "engine/ui/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::uint64_t NextCreationNumber() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

Canvas::Canvas(RenderMode mode, int order)
    : renderMode(mode), sortingOrder(order), creationNumber_(NextCreationNumber()) {}

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::LiveCanvases() { return Registry(); }

void Canvas::OnAwake() { ApplyScreen(); }

void Canvas::OnBecameLive() {
  Registry().push_back(this);
  ApplyScreen();
}

void Canvas::OnBecameDead() { std::erase(Registry(), this); }

float Canvas::ScaleFactor() const {
  if (renderMode == RenderMode::WORLD_SPACE) return 1.f;
  const Vector2 screen = ScreenSize();
  if (screen.x <= 0.f || screen.y <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f)
    return 1.f;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  if (matchMode == ScreenMatchMode::EXPAND) return std::min(byWidth, byHeight);
  const float match = Clamp01(matchWidthOrHeight);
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
