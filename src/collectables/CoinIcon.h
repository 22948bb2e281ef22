#pragma once
// The coin icon next to the coin counter, where collected coins fly.

#include "collectables/CounterIcon.h"
#include "engine/core/SceneInstance.h"

class CoinIcon final : public CounterIcon, public engine::SceneInstance<CoinIcon> {
 public:
  void Awake() override { RegisterInstance(this); }
};
