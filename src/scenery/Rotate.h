#pragma once
// Turns its object about the z axis without end (windmill sails, wheels).

#include "engine/core/Behaviour.h"

class Rotate final : public engine::Behaviour {
 public:
  static constexpr float SPEED_FACTOR = 2.5f;  // degrees per second per unit of rotateSpeed

  float rotateSpeed = 10.f;

  void Update() override;
};
