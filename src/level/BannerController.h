#pragma once
// A banner of the level's interface (the day card, the start banner) that pops up when shown and
// hides itself after a while.

#include "engine/core/Behaviour.h"

class BannerController final : public engine::Behaviour {
 public:
  float showDuration = 2.5f;  // seconds of game time on screen
  float popDuration = 0.25f;  // seconds of the pop-in

  void OnEnable() override { shownAt_ = -1.0; }
  void Update() override;

 private:
  double shownAt_ = -1.0;  // game time it was shown; negative until its first frame
};
