#pragma once
// A cloud drifting to the left; past the left edge it comes back in at its reset point.

#include "engine/core/Behaviour.h"

class CloudController final : public engine::Behaviour {
 public:
  static constexpr float LIMIT_POS_X = -23.f;

  float speed = 0.3f;  // units per second, to the left
  float resetPosX = 23.f;
  float limitPosX = LIMIT_POS_X;

  void Update() override;
};
