#pragma once
// The shared behaviour of the scene-wide poolers: fills its pools at start, then hands out the
// oldest object of a tag's ring on every spawn, re-placed and notified, whether or not it is
// still in use. Spawning allocates nothing and never grows a pool.

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "pools/Pool.h"
#include "pools/PoolDictionary.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObjectPooler : public engine::Behaviour {
 public:
  // Before the other behaviours' starts (after the game state manager's), so that they can spawn.
  static constexpr int EXECUTION_ORDER = -1000;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  std::vector<Pool> pools;  // set in the scene

  // Makes the copies of every pool and keeps them under their tags. poolName is the pooler's kind
  // ("Bullet", "Equipment", "UI", "Effect", "Collectable" or "Zombie"); any other keeps nothing.
  void Init(const std::vector<Pool>& poolList, std::string_view poolName);

  // Positions are world coordinates, rotations Euler degrees. Each spawn returns the object, or
  // nullptr (changing nothing) for a tag without a pool or before the pools are filled.

  // Activates, places and rotates the object, multiplies its horizontal scale by scaleX, attaches it
  // to parent keeping its world pose, and notifies it.
  engine::GameObject* SpawnFromPool(std::string_view tag, engine::Vector3 position, engine::Vector3 rotation,
                                    float scaleX = 1.f, engine::Transform* parent = nullptr);
  // A floating text: as SpawnFromPool, but sets its first child's text instead of touching the scale.
  engine::GameObject* SpawnTextFromPool(std::string_view tag, engine::Vector3 position,
                                        engine::Vector3 rotation, std::string_view text,
                                        engine::Transform* parent = nullptr);
  // A severed head: horizontal scale set to scaleX (not multiplied) and its sprite drawn at
  // sortingOrder; no parent.
  engine::GameObject* SpawnHeadFromPool(std::string_view tag, engine::Vector3 position,
                                        engine::Vector3 rotation, float scaleX, int sortingOrder);
  // A ground shadow placed under objectToFollow at (its x, -0.88, 0), then told to follow it
  // (IPooledObject::OnFollowObject).
  engine::GameObject* SpawnShadowFromPool(std::string_view tag, engine::GameObject* objectToFollow);

  // Whether Init has kept the pools.
  bool IsFilled() const { return !dictionary_.Empty(); }
  // Objects in tag's pool (0 without one).
  int PoolSize(std::string_view tag) const { return dictionary_.Count(tag); }

  // Height of the ground line on which shadows lie.
  static constexpr float SHADOW_Y = -0.88f;

 protected:
  ObjectPooler() = default;

 private:
  // Steps 2 to 4 of every spawn: the oldest object, activated, placed and rotated.
  PoolDictionary::PooledObject* Place(std::string_view tag, engine::Vector3 position,
                                      engine::Vector3 rotation);
  // The last steps: notify, then send to the back of the ring.
  static void Notify(const PoolDictionary::PooledObject& entry);
  // Moves a spawned copy under its parent (none: it stays where it is).
  void Adopt(engine::Transform* object, engine::Transform* parent) const;

  PoolDictionary dictionary_;
};
