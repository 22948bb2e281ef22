#pragma once
// The desktop's pause key (Esc or P unless rebound) and a controller's Start: pause the level as its
// pause button does, and resume it from the pause panel.

#include "engine/core/Behaviour.h"

class PauseKeyController final : public engine::Behaviour {
 public:
  // Runs while the time stands still too: Update is not scaled.
  void Update() override;
};
