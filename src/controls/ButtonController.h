#pragma once
// A movement button of the level: held, the stickman walks its way; pressed twice in quick
// succession, he also jumps. Each button counts its own presses, so both taps of a jump must be on
// the same button.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

class ButtonController final : public engine::Behaviour, public engine::PointerHandler {
 public:
  static constexpr float DOUBLE_CLICK_DELAY = 0.25f;

  // Scene data.
  std::string direction;                        // "left" or "right"
  float doubleClickDelay = DOUBLE_CLICK_DELAY;  // longest gap between the two presses of a jump

  float lastClickTime = 0.f;  // game time of the last press; 0 before the first

  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP; }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};
