#pragma once
// A bird crossing the sky to the right, flapping; past the right edge it starts over from where it
// began.

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class BirdController final : public engine::Behaviour {
 public:
  static constexpr float LIMIT_POS_X = 25.f;
  static constexpr const char* IS_FLYING = "isFlying";

  engine::Animator* animator = nullptr;
  bool isFlying = true;
  float speed = 1.5f;  // units per second, to the right
  float startPosX = 0.f;
  float limitPosX = LIMIT_POS_X;

  void Start() override;
  void Update() override;
};
