#pragma once
// What the autoplay bot sees of a level, as a player sees the screen: the enemies still standing
// with the spots to shoot at, the coins, brains and supply items lying on the ground, and the
// supply egg. Looking
// allocates nothing once the lists have grown to the scene's size.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Scene;
}  // namespace engine

class CollectableController;
class EggController;
class EvilHornController;
class FlyingDrop;
class ZombieController;

class AutoplaySight {
 public:
  struct Enemy {
    engine::Vector2 position{};  // feet
    engine::Vector2 aimPoint{};  // the head when it has one, else the middle of its body
    engine::Vector2 velocity{};
    bool isBoss = false;
    bool isAirborne = false;  // flying, or still drifting down
  };

  // Feet higher than this above the ground are off it.
  static constexpr float AIRBORNE_HEIGHT = 0.8f;

  // Looks at the scene as it is now (game time now); groundY is the height of feet standing on the
  // ground.
  void Look(const engine::Scene& scene, float groundY, float now = 0.f);
  // The game time of the last look: what it saw has moved on since.
  float LookTime() const { return lookTime_; }

  const std::vector<Enemy>& Enemies() const { return enemies_; }
  // Coins, brains and supply items on the ground, ready to be picked up.
  const std::vector<engine::Vector2>& PickUps() const { return pickUps_; }
  // The supply egg while it can be shot.
  bool HasEgg() const { return hasEgg_; }
  engine::Vector2 EggPosition() const { return eggPosition_; }

 private:
  // An enemy as found in the scene, with its hit colliders.
  struct Known {
    ZombieController* zombie = nullptr;
    EvilHornController* boss = nullptr;
    engine::Collider2D* head = nullptr;
    engine::Collider2D* body = nullptr;
    engine::Rigidbody2D* rigidBody = nullptr;
  };
  // Finds every enemy, pick-up and egg of the scene (again when the scene's objects changed).
  void Survey(const engine::Scene& scene);
  void AddEnemy(engine::GameObject& object);
  void See(const Known& known);

  std::size_t surveyedObjects_ = 0;
  const engine::Scene* surveyedScene_ = nullptr;
  std::vector<Known> known_;
  std::vector<FlyingDrop*> drops_;  // coins and brains
  std::vector<CollectableController*> supplies_;
  std::vector<EggController*> eggs_;

  std::vector<Enemy> enemies_;
  std::vector<engine::Vector2> pickUps_;
  float groundY_ = 0.f;
  float lookTime_ = 0.f;
  bool hasEgg_ = false;
  engine::Vector2 eggPosition_{};
};
