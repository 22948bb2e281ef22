/*
 * Begin stores the start time, and Tick turns the time since then into the bar's fill.
 */
#include "home/UpgradeBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void UpgradeBar::Begin(float now) {
  isUpgrading = true;
  upgradeTime = now;
  if (bar) bar->SetFillAmount(0.f);
  if (background) background->SetActive(true);
}

void UpgradeBar::Reset() {
  if (bar) bar->SetFillAmount(0.f);
  if (background) background->SetActive(false);
}

bool UpgradeBar::Tick(float now, float duration) {
  if (!isUpgrading) return false;
  // Started at 10 with duration 2, a tick at 11 gives 0.5.
  const float fill = (now - upgradeTime) / duration;
  if (bar) bar->SetFillAmount(fill);
  if (fill < 1.f) return false;
  isUpgrading = false;
  if (background) background->SetActive(false);
  return true;
}
