#pragma once
// Sends a vehicle along the foreground now and then: the first after 15 to 20 seconds, the next 25
// to 35 seconds after each, picked at random and started at the left edge.

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

class ForegroundController final : public engine::Behaviour {
 public:
  static constexpr float SPAWN_POS_X = -16.f;
  static constexpr float FIRST_MIN_DELAY = 15.f;
  static constexpr float FIRST_MAX_DELAY = 20.f;
  static constexpr float NEXT_MIN_DELAY = 25.f;
  static constexpr float NEXT_MAX_DELAY = 35.f;

  std::vector<engine::GameObject*> vehicles;
  float spawnPosX = SPAWN_POS_X;
  float spawnTime = 0.f;  // game time of the next vehicle

  void Start() override;
  void Update() override;
};
