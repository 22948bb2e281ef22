#pragma once
// The test scene's target: a zombie-green stick figure whose body and head take shots (triggers
// tagged "Enemy", the head named "head"), with its health shown over it. It stands up again with
// full health when shot down.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

class ZombieController;

namespace content {

class TargetDummy final : public engine::Behaviour {
 public:
  static constexpr float FULL_HEALTH = 100.f;

  ZombieController* zombie = nullptr;
  engine::Text* healthText = nullptr;

  void Update() override;

 private:
  float shown_ = -1.f;
};

// Builds the dummy with its feet at feet.
engine::GameObject* BuildTargetDummy(engine::Scene& scene, engine::Vector3 feet);

}  // namespace content
