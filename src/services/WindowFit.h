#pragma once
// Which window sizes a display can take: the sizes of GameSettings::WINDOW_SIZES whose window fits
// inside the display's usable area, so the options panel never puts the window (its title bar, the
// panel's BACK) past the screen's edge. An unknown display (headless) takes every size.

#include <vector>

#include "engine/platform/Platform.h"
#include "services/GameSettings.h"

class WindowFit {
 public:
  explicit WindowFit(engine::DisplayArea usable) : usable_(usable) {}

  bool Fits(WindowSize size) const;
  // The sizes the options panel offers, smallest first: those that fit, and always the smallest.
  std::vector<WindowSize> Offered() const;
  // The offered size after current (the first after the last, and after a size not offered).
  WindowSize Next(WindowSize current) const;
  // The size the window takes for the one the player chose: the chosen one when it fits, else the
  // largest offered size that fits, else the smaller of the chosen one and the smallest size.
  WindowSize Clamp(WindowSize chosen) const;

 private:
  engine::DisplayArea usable_;
};
