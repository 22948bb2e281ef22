#pragma once
// The brain icon next to the brain counter, where collected brains fly.

#include "collectables/CounterIcon.h"
#include "engine/core/SceneInstance.h"

class BrainIcon final : public CounterIcon, public engine::SceneInstance<BrainIcon> {
 public:
  void Awake() override { RegisterInstance(this); }
};
