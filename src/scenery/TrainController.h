#pragma once
// A passing vehicle: drives to the right and puts itself away past the right edge, until its
// spawner sends it again.

#include "engine/core/Behaviour.h"

class TrainController final : public engine::Behaviour {
 public:
  static constexpr float POS_X = 40.f;

  float speed = 4.f;  // units per second, to the right
  float posX = POS_X;

  void Update() override;
};
