#pragma once
// The scene's pooler of blood, hits, bones, explosions, smoke, shadows, pick-up bursts and fireworks.

#include "engine/core/SceneInstance.h"
#include "pools/ObjectPooler.h"

class EffectPooler final : public ObjectPooler, public engine::SceneInstance<EffectPooler> {
 public:
  static constexpr const char* KIND = "Effect";

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(pools, KIND); }
};
