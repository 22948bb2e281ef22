#pragma once
// A place on the interface where a dragged element may be let go (a cell of a grid, a slot). Drag
// code asks which targets of a kind the dragged element covers on the window, and which is nearest.
// Only the part of a target that shows counts: scroll views above it clip it.
//
//   scratch.clear();
//   DropTarget::Overlapping(dragged->ScreenRect(), CELL_KIND, scratch);
//   DropTarget::SortByDistance(scratch, dragged->transform->Position());

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class DropTarget final : public Component {
 public:
  explicit DropTarget(int targetKind = 0) : kind(targetKind) {}
  ~DropTarget() override;

  int kind;  // the caller's own classification: cells, slots, bins

  // The part of the target's rectangle that shows on the window (pixels, origin top left), clipped
  // by the clipping elements above it; false when none of it shows.
  bool VisibleScreenRect(Rect& out) const;
  bool Overlaps(const Rect& pixels) const;

  // Appends the live targets of kind whose visible part overlaps pixels; allocates only when out
  // must grow.
  static void Overlapping(const Rect& pixels, int kind, std::vector<DropTarget*>& out);
  // Nearest first by the x-y distance of the targets' world positions to point; ties keep their order.
  static void SortByDistance(std::vector<DropTarget*>& targets, Vector3 point);
  // Every live target, in no particular order.
  static const std::vector<DropTarget*>& Live();

 protected:
  void OnBecameLive() override;
  void OnBecameDead() override;
};

}  // namespace engine
