#pragma once
// One of the home panel's one-second progress bars that follow an upgrade: while it runs, the same
// kind of upgrade is refused.

namespace engine {
class GameObject;
class Image;
}  // namespace engine

struct UpgradeBar {
  bool isUpgrading = false;
  float upgradeTime = 0.f;  // the game clock when it started
  engine::Image* bar = nullptr;             // its fill
  engine::GameObject* background = nullptr;  // shown while it runs

  void Begin(float now);
  // Hides the bar without stopping it (a detail opened again).
  void Reset();
  // Advances the fill; true on the frame it is full (it stops then).
  bool Tick(float now, float duration);
};
