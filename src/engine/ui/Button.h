#pragma once
// A control that does something when tapped: its click callbacks run on a tap released over it, if
// it is interactable then.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class Button final : public Selectable {
 public:
  UiEvent<> onClick;

  // The button's label: the first text on it or below it (hidden ones too); nullptr without one.
  Text* Label() const;

  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP | POINTER_CLICK; }
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
