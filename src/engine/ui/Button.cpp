/*
 * Runs the click callbacks of a control that is interactable, and finds its label text.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

Text* Button::Label() const { return gameObject->GetComponentInChildren<Text>(true); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
