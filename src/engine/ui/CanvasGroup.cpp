/*
 * Answers what opacity and interaction an object has by walking from it up through its parents,
 * passing over objects without a live group. The first live group that ignores its parents ends
 * the walk, after its own setting has counted.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::AlphaAt(const Transform& transform) {
  float product = 1.f;
  for (const Transform* t = &transform; t; t = t->Parent()) {
    const CanvasGroup* group = t->gameObject->GetComponent<CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    // Nested alphas of 0.5 and 0.5 give 0.25.
    product *= Clamp01(group->alpha);
    if (group->ignoreParentGroups) break;
  }
  return product;
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->Parent()) {
    const CanvasGroup* group = t->gameObject->GetComponent<CanvasGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine
