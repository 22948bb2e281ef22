#pragma once
// The stickgirl of the home scene: she strolls from one side to the other, rests, and goes back.

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class StickgirlHomeController final : public engine::Behaviour {
 public:
  static constexpr const char* IS_RUNNING = "isRunning";
  static constexpr float END_X = 13.4f;

  float speed = 1.5f;

  engine::Animator* animator = nullptr;
  bool isRunning = false;
  float desPosX = -END_X;
  float startScaleX = 1.f;

  void Start() override;
  void Update() override;
  // Only scheduled by name: sets off towards the other side.
  void StartMoving();
};
