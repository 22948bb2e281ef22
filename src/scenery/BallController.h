#pragma once
// The home scene's ball: absent on the very first run, otherwise laid at one of three spots for the
// stickman to kick.

#include "engine/core/Behaviour.h"

class BallController final : public engine::Behaviour {
 public:
  static constexpr float LEFT_X = -1.7f;
  static constexpr float MIDDLE_X = -0.039f;
  static constexpr float RIGHT_X = 1.7f;
  static constexpr float REST_Y = -0.5f;

  void Start() override;
};
