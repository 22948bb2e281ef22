#pragma once
// The turning part of the prize wheel: spins from a random speed down to a stop, then has the level
// work out the prize under the arrow.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class PrizeManager final : public engine::Behaviour, public engine::SceneInstance<PrizeManager> {
 public:
  static constexpr float MIN_SPEED = 4.f;
  static constexpr float MAX_SPEED = 5.f;
  static constexpr float DEGREES_PER_SPEED = 45.f;  // degrees per second at speed 1
  static constexpr float SPEED_LOSS_PER_FRAME = 0.005f;

  bool isRotating = false;
  bool isRotationComplete = false;  // stopped, and the prize worked out
  float speed = 0.f;

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  void Update() override;

  void StartRotating() { isRotating = true; }
};
