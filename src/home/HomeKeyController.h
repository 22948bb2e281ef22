#pragma once
// The desktop's Esc key at home: it closes what is open on top (the pause panel resumes, then a
// confirmation, the daily reward, the rate prompt, the open house's panel); with nothing open it
// pauses, as the pause button does.

#include "engine/core/Behaviour.h"

class HomeKeyController final : public engine::Behaviour {
 public:
  // Runs while the time stands still too: Update is not scaled.
  void Update() override;
  // What one press of Esc does.
  void Escape();
};
