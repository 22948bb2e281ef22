/*
 * Picks window sizes by comparing them with the usable area; Next and Clamp both build on Offered.
 */
#include "services/WindowFit.h"

namespace {

long long Area(WindowSize size) { return static_cast<long long>(size.width) * size.height; }

}  // namespace

bool WindowFit::Fits(WindowSize size) const {
  return !usable_.Known() || (size.width <= usable_.width && size.height <= usable_.height);
}

std::vector<WindowSize> WindowFit::Offered() const {
  std::vector<WindowSize> offered;
  for (const WindowSize& size : GameSettings::WINDOW_SIZES) {
    if (Fits(size)) offered.push_back(size);
  }
  // Keeps the list non-empty, which front and back below rely on.
  if (offered.empty()) offered.push_back(GameSettings::WINDOW_SIZES.front());
  return offered;
}

WindowSize WindowFit::Next(WindowSize current) const {
  const std::vector<WindowSize> offered = Offered();
  for (const WindowSize& size : offered) {
    // Compares areas, so a current size outside the list moves to the first larger one.
    if (Area(size) > Area(current)) return size;
  }
  return offered.front();
}

WindowSize WindowFit::Clamp(WindowSize chosen) const {
  if (Fits(chosen)) return chosen;
  const WindowSize largest = Offered().back();
  // Fails only when Offered fell back to its single smallest size.
  if (Fits(largest)) return largest;
  return Area(chosen) < Area(largest) ? chosen : largest;
}
