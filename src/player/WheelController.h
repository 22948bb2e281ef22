#pragma once
// A wheel of the SUV: turns while it is enabled (the SUV switches it on exactly while driving).

#include "engine/core/Behaviour.h"

class WheelController final : public engine::Behaviour {
 public:
  // Degrees per second; negative turns clockwise, which rolls a right-facing car forward.
  float spinSpeed = -720.f;

  void Update() override;
};
