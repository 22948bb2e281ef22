#pragma once
// A fade group: an opacity, and whether pointers may act on, or even stop at, what is under it.
// Every setting applies to the group's object and everything below it; opacities multiply down.

#include "engine/core/Component.h"
#include "engine/ui/UiComponentCount.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  CanvasGroup() { UiComponentCount::Note(); }
  ~CanvasGroup() override { UiComponentCount::Note(); }

  float alpha = 1.f;                // 0 invisible … 1 opaque, multiplied into everything below
  bool interactable = true;         // false: buttons and sliders below cannot act
  bool blocksRaycasts = true;       // false: pointers pass through everything below to what lies under it
  bool ignoreParentGroups = false;  // the groups above have no say here

  // The product of the opacities of the live groups on this object and above it.
  static float AlphaAt(const Transform& transform);
  // Whether the live groups on this object and above let buttons act.
  static bool AllowsInteraction(const Transform& transform);
};

}  // namespace engine
