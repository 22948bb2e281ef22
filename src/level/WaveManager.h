#pragma once
// One wave of a level: counts its living enemies (its children) and tells the level's waves when the
// last one dies. Enemies further down the list are drawn behind the earlier ones.

#include "engine/core/Behaviour.h"

class WaveManager final : public engine::Behaviour {
 public:
  // Drawing orders each later enemy moves back by, per place in the list.
  static constexpr int ORDER_STEP = 35;
  // Sprites of objects with this name keep their order.
  static constexpr const char* SHADOW_NAME = "shadow";

  int totalEnemies = 0;         // the children when the wave first became active
  int numberAliveEnemies = 0;   // not yet dead
  bool isWageDefeated = false;  // the defeat has been reported (at most once)

  void Start() override;

  // Called once by each enemy of the wave when it dies; a second report changes nothing.
  void DecreaseAliveEnemies();
  void organiseLayersOfEnemies();
};
