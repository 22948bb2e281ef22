#pragma once
// The stickgirl's firework rocket: flies to the level's firework point, then bursts over the field
// four times, wider each time, and goes back to its pool.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "pools/IPooledObject.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class FireworkController final : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* EXPLOSION_TAG = "FireworkExplosion";
  static constexpr float FLIGHT_SPEED = 6.f;
  // Seconds after the arrival of the second, third and fourth bursts and of the put-away.
  static constexpr float SECOND_BURST_DELAY = 0.6f;
  static constexpr float THIRD_BURST_DELAY = 1.2f;
  static constexpr float FOURTH_BURST_DELAY = 1.8f;
  static constexpr float DEACTIVATE_DELAY = 3.f;

  engine::SpriteRenderer* sprite = nullptr;  // the rocket, see-through once it bursts
  engine::GameObject* starPS = nullptr;      // its sparkle trail
  engine::Vector2 desPos{};                  // the level's firework point, taken on spawn
  bool isExploding = false;
  float speed = FLIGHT_SPEED;

  void OnObjectSpawn() override;
  void Update() override;

  void SpawnFirstWageFirework();
  void SpawnSecondWageFirework();
  void SpawnThirdWageFirework();
  void SpawnFourthWageFirework();
  void Deactivate();

 private:
  // "firework" once, and explosions at -offsetX and +offsetX from the rocket (one at 0), at its height.
  void Burst(float offsetX);
};
