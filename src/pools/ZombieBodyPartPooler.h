#pragma once
// The pooler of one zombie kind's body parts, a child of the zombie pooler's object found by its
// name; tags are the names of the zombie's body-part objects.

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "pools/ObjectPooler.h"
#include "pools/Pool.h"
#include "pools/PoolDictionary.h"

namespace engine {
class GameObject;
}

class ZombieBodyPartPooler final : public engine::Behaviour {
 public:
  int ExecutionOrder() const override { return ObjectPooler::EXECUTION_ORDER; }

  std::vector<Pool> pools;  // set in the scene

  void Start() override;

  // As ObjectPooler::SpawnFromPool without a parent, and the part's sprite drawn at sortingOrder;
  // nullptr for an unknown tag or before the pools are filled.
  engine::GameObject* SpawnBodyPartPool(std::string_view tag, engine::Vector3 position,
                                        engine::Vector3 rotation, float scaleX, int sortingOrder);

  bool IsFilled() const { return !dictionary_.Empty(); }
  int PoolSize(std::string_view tag) const { return dictionary_.Count(tag); }

 private:
  PoolDictionary dictionary_;
};
