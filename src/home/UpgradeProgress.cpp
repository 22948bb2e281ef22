/*
 * Begin stores the start time, and Advance derives the fill from it on each call.
 */
#include "home/UpgradeProgress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void UpgradeProgress::Begin(double now, engine::Image* bar, engine::Image* background) {
  isUpgrading = true;
  upgradeTime = now;
  if (bar) bar->SetFillAmount(0.f);
  if (background) background->gameObject->SetActive(true);
}

bool UpgradeProgress::Advance(double now, engine::Image* bar, engine::Image* background) {
  if (!isUpgrading) return false;
  // Subtracted as double and narrowed afterwards, so a large clock value does not cost the fill
  // its precision.
  const float fill = static_cast<float>((now - upgradeTime) / static_cast<double>(upgradeDuration));
  if (bar) bar->SetFillAmount(fill);
  if (fill < 1.f) return false;
  isUpgrading = false;
  if (background) background->gameObject->SetActive(false);
  return true;
}
