/*
 * Counts the presses on a control and tints its target graphic from that count, its own switch and
 * the fade groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::OnAwake() {
  if (!targetGraphic) targetGraphic = gameObject->GetComponent<Graphic>();
  UpdateTint();
}

void Selectable::OnBecameDead() { pressCount_ = 0; }

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*transform);
}

void Selectable::UpdateTint() {
  if (!targetGraphic) return;
  // A control switched off skips the group check, its tint being settled already.
  UpdateTint(!interactable_ || !transform || CanvasGroup::AllowsInteraction(*transform));
}

void Selectable::UpdateTint(bool groupsAllow) {
  if (!targetGraphic) return;
  // Disabled wins over pressed.
  if (!interactable_ || !groupsAllow) {
    targetGraphic->tint = disabledColor;
  } else {
    targetGraphic->tint = IsPressed() ? pressedColor : normalColor;
  }
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  ++pressCount_;
  UpdateTint();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
  // Death clears the count, so a late release may find it at zero; going negative would hide the
  // next press.
  if (pressCount_ > 0) --pressCount_;
  UpdateTint();
}

}  // namespace engine
