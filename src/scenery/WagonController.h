#pragma once
// A wagon of a passing train: its wheels and sway start a moment after it first appears, so the
// wagons of one train get going one after the other.

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class WagonController final : public engine::Behaviour {
 public:
  static constexpr const char* CAN_MOVE = "canMove";

  float moveTime = 0.2f;  // seconds after its start
  engine::Animator* animator = nullptr;

  void Start() override;
  void StartAnimation();
};
