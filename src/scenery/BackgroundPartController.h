#pragma once
// A piece of scrolling scenery: moves sideways at its speed (to the right when positive).

#include "engine/core/Behaviour.h"

class BackgroundPartController final : public engine::Behaviour {
 public:
  float speed = 1.f;  // units per second

  void Update() override;
};
