#pragma once
// The base of controls a player presses (buttons, sliders): whether the control can act, and the
// tint it gives its target graphic for each state (normal, pressed, not interactable).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  // The graphic tinted by the state; the graphic on the same object when not set.
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor = Color::Bytes(200, 200, 200);
  Color disabledColor = Color::Bytes(200, 200, 200, 128);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, live, and not held back by a fade group above.
  bool IsInteractable() const;
  // Held down by at least one pointer.
  bool IsPressed() const { return pressCount_ > 0; }

  // Brings the target graphic's tint up to date (the interface system calls it before drawing).
  void UpdateTint();
  // The same, told whether the fade groups on this object and above let it act.
  void UpdateTint(bool groupsAllow);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnAwake() override;
  void OnBecameDead() override;

 private:
  bool interactable_ = true;
  int pressCount_ = 0;
};

}  // namespace engine
