#pragma once
// The desktop's Esc key: pauses the level as its pause button does, and resumes it from the pause panel.

#include "engine/core/Behaviour.h"

class PauseKeyController final : public engine::Behaviour {
 public:
  // Runs while the time stands still too: Update is not scaled.
  void Update() override;
};
