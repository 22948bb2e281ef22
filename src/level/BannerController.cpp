/*
 * Starts its clock on the first update after being enabled, scales the banner in, then deactivates
 * it.
 */
#include "level/BannerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BannerController::Update() {
  const double now = GetTime().time;
  if (shownAt_ < 0.0) shownAt_ = now;
  const float shown = static_cast<float>(now - shownAt_);
  if (shown >= showDuration) {
    gameObject->SetActive(false);
    return;
  }
  // Grows past its size and settles back.
  const float t = popDuration > 0.f ? std::min(shown / popDuration, 1.f) : 1.f;
  // The halves meet at t = 0.5, where both give 1.2; at t = 1 this one is back to 1.
  const float overshoot = 1.f + 0.2f * (1.f - (2.f * t - 1.f) * (2.f * t - 1.f));
  const float scale = t < 0.5f ? 2.f * t * 1.2f : overshoot;
  transform->SetLocalScale({scale, scale, 1.f});
}
