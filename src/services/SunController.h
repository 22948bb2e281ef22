#pragma once
// The sun of the home sky: it rises at its speed until it stands above its limit, then stays.

#include "engine/core/Behaviour.h"

class SunController final : public engine::Behaviour {
 public:
  float speed = 0.15f;    // units per second
  float limitPosY = 6.f;  // the height it rises to

  void Update() override;
};
