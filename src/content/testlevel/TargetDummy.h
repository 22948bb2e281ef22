#pragma once
// The test scene's target: a zombie-green stick figure whose body and head take shots (triggers
// tagged "Enemy", the head named "head"). Its health is topped up after every hit, so it never falls.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ZombieController;

namespace content {

class TargetDummy final : public engine::Behaviour {
 public:
  static constexpr float FULL_HEALTH = 1e6f;

  ZombieController* zombie = nullptr;

  void Update() override;

 private:
  int seenHits_ = 0;
};

// Builds the dummy with its feet at feet, facing left.
engine::GameObject* BuildTargetDummy(engine::Scene& scene, engine::Vector3 feet);

}  // namespace content
