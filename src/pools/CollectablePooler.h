#pragma once
// The scene's pooler of coins, brains and supply items.

#include "engine/core/SceneInstance.h"
#include "pools/ObjectPooler.h"

class CollectablePooler final : public ObjectPooler, public engine::SceneInstance<CollectablePooler> {
 public:
  static constexpr const char* KIND = "Collectable";

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(pools, KIND); }
};
