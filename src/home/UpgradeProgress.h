#pragma once
// The one-second bar that follows an upgrade: running from its start on the game clock until full.
// The purchase is made before the bar starts; the display refreshes when it is full.

namespace engine {
class Image;
}

struct UpgradeProgress {
  static constexpr float DURATION = 1.f;

  bool isUpgrading = false;
  double upgradeTime = 0.0;          // game clock when it started
  float upgradeDuration = DURATION;  // seconds to fill

  // Starts the bar: fill 0 and its background shown.
  void Begin(double now, engine::Image* bar, engine::Image* background);
  // Fills the bar for now; true on the frame it is full (the flag is cleared and the background
  // hidden then). Nothing while it does not run.
  bool Advance(double now, engine::Image* bar, engine::Image* background);
};
