#pragma once
// Keeps something far away (the sun, the moon) at a set distance from one side of the screen, so it
// stands still in the sky while the camera follows the walk and keeps its place beside the display's
// corner controls whatever the window's shape. The distance is in the display's canvas units (a
// 1920×1080 design scaled by the smaller of the window's width and height ratios), as the controls it
// keeps clear of are. Only its x is set: its height is its own (the morning sun rises).

#include "engine/core/Behaviour.h"

class ScreenSideAnchor final : public engine::Behaviour {
 public:
  static constexpr float DESIGN_WIDTH = 1920.f;
  static constexpr float DESIGN_HEIGHT = 1080.f;

  bool fromRight = false;  // which side it keeps to
  float inset = 150.f;     // from that side to its middle, in canvas units

  // After the camera has followed this frame's walk.
  void LateUpdate() override;
};
