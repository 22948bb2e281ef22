#pragma once
// The scene's pooler of severed zombie heads; its object also parents the zombies' body-part poolers.

#include "engine/core/SceneInstance.h"
#include "pools/ObjectPooler.h"

class ZombiePooler final : public ObjectPooler, public engine::SceneInstance<ZombiePooler> {
 public:
  static constexpr const char* KIND = "Zombie";

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(pools, KIND); }
};
