/*
 * Compares the stickman's health with that of the frame before: a drop sets the flash to 1, which
 * then runs down linearly and scales the edges' alpha.
 */
#include "player/DamageFlashController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "player/StickmanController.h"

float DamageFlashController::Alpha() const { return edges ? edges->alpha : 0.f; }

void DamageFlashController::Start() {
  if (edges) edges->alpha = 0.f;
}

void DamageFlashController::Update() {
  const StickmanController* stickman = StickmanController::Instance;
  if (!stickman || !edges) return;
  // The negative starting value keeps the first reading from counting as a hit.
  if (lastHealth_ >= 0.f && stickman->health < lastHealth_) flash_ = 1.f;
  lastHealth_ = stickman->health;
  if (flash_ > 0.f) flash_ = std::max(0.f, flash_ - GetTime().deltaTime / FADE_SECONDS);
  edges->alpha = PEAK_ALPHA * flash_;
}
