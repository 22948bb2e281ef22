/*
 * Keeps a list of the live drop targets and tests the visible part of each against a window
 * rectangle. Targets join the list on going live and leave it on going dead or being destroyed.
 * Overlapping filters that list by kind and overlap, and SortByDistance can then order what it
 * appended.
 */
#include "engine/ui/DropTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<DropTarget*>& LiveDropTargets() {
  static std::vector<DropTarget*> live;
  return live;
}

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Touching edges do not count as overlap: spans 0..10 and 10..20 give left = right = 10 and so
  // false.
  if (right <= left || bottom <= top) return false;
  // Written only after a and b have been read, so VisibleScreenRect can pass the same rectangle as
  // a and out.
  out = {left, top, right - left, bottom - top};
  return true;
}

// The squared distance gives the same order as the distance and needs no square root.
float SqrDistance(const DropTarget* target, Vector3 point) {
  const Vector3 p = target->transform->Position();
  const float dx = p.x - point.x;
  const float dy = p.y - point.y;
  return dx * dx + dy * dy;
}

}  // namespace

DropTarget::~DropTarget() { std::erase(LiveDropTargets(), this); }

const std::vector<DropTarget*>& DropTarget::Live() { return LiveDropTargets(); }

void DropTarget::OnBecameLive() { LiveDropTargets().push_back(this); }

void DropTarget::OnBecameDead() { std::erase(LiveDropTargets(), this); }

bool DropTarget::VisibleScreenRect(Rect& out) const {
  const auto* own = gameObject->GetComponent<RectTransform>();
  if (!own) return false;
  out = own->ScreenRect();
  // Each clipping ancestor narrows what the ones below it left; when false is returned, out may
  // hold a partly clipped rectangle.
  for (Transform* t = transform->Parent(); t; t = t->Parent()) {
    const auto* rect = t->gameObject->GetComponent<RectTransform>();
    if (rect && rect->clipChildren && !Intersect(out, rect->ScreenRect(), out)) return false;
  }
  return out.width > 0.f && out.height > 0.f;
}

bool DropTarget::Overlaps(const Rect& pixels) const {
  Rect visible;
  Rect common;
  return VisibleScreenRect(visible) && Intersect(visible, pixels, common);
}

void DropTarget::Overlapping(const Rect& pixels, int kind, std::vector<DropTarget*>& out) {
  for (DropTarget* target : LiveDropTargets()) {
    if (target->kind == kind && target->Overlaps(pixels)) out.push_back(target);
  }
}

void DropTarget::SortByDistance(std::vector<DropTarget*>& targets, Vector3 point) {
  // Insertion sort: a handful of targets, kept stable, and no scratch memory.
  for (std::size_t i = 1; i < targets.size(); ++i) {
    DropTarget* moving = targets[i];
    const float d = SqrDistance(moving, point);
    std::size_t j = i;
    // The strict comparison stops at an equal distance, which is what keeps ties in order.
    while (j > 0 && SqrDistance(targets[j - 1], point) > d) {
      targets[j] = targets[j - 1];
      --j;
    }
    targets[j] = moving;
  }
}

}  // namespace engine
