#pragma once
// The supply pig: between two waves it runs once across the battlefield carrying an egg, entering
// from the side it left by last time.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "level/LevelCompanion.h"

namespace engine {
class GameObject;
}

class PigController final : public engine::Behaviour,
                            public engine::SceneInstance<PigController>,
                            public LevelCompanion {
 public:
  static constexpr float START_POS_X = 13.2f;  // off screen, where a run begins
  static constexpr float SCALE_X = 0.95f;      // at a positive scale the pig faces left

  engine::GameObject* egg = nullptr;  // carried on its back, hidden until a delivery starts
  float speed = 3.f;                  // units per second
  float limitPosX = 13.2f;            // a run ends past ±limitPosX
  bool isDelivering = false;
  int direction = -1;  // -1 to the left, +1 to the right

  void Awake() override {
    RegisterInstance(this);
    JoinLevel(Role::SUPPLIER, *this);
  }
  void Start() override;
  void Update() override;

  // Called when a wave other than the last is defeated; ignored while a run is under way.
  void StartDelivering();
  void OnNextWave() override { StartDelivering(); }
};
