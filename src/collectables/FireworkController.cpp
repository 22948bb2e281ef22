/*
 * Flies a pooled rocket to a point fixed at spawn, then runs a timed series of bursts there.
 * OnObjectSpawn has to run on each reuse, since it undoes what the last run left behind:
 * isExploding, the transparent sprite and the hidden trail. Update starts the series once and the
 * scheduled calls do the rest.
 */
#include "collectables/FireworkController.h"

#include "collectables/DropFlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelManager.h"
#include "pools/EffectPooler.h"
#include "services/SoundManager.h"

void FireworkController::OnObjectSpawn() {
  const LevelManager* level = LevelManager::Instance;
  if (level && level->fireworkPos) {
    desPos = level->fireworkPos->Position().XY();
  } else {
    GetLog().Warning(
        "FireworkController: the level has no firework point; the rocket bursts where it starts");
    desPos = transform->Position().XY();
  }
  isExploding = false;
  speed = FLIGHT_SPEED;
  if (sprite) sprite->color = engine::Color::White();
  if (starPS) starPS->SetActive(true);
}

void FireworkController::Update() {
  // Tested before this frame's step, so the bursts begin on the frame after arrival; isExploding
  // keeps later frames from booking the timers again.
  if (IsAt(*transform, desPos) && !isExploding) {
    isExploding = true;
    if (sprite) sprite->color.a = 0.f;
    if (starPS) starPS->SetActive(false);
    SpawnFirstWageFirework();
    Invoke(&FireworkController::SpawnSecondWageFirework, SECOND_BURST_DELAY, "SpawnSecondWageFirework");
    Invoke(&FireworkController::SpawnThirdWageFirework, THIRD_BURST_DELAY, "SpawnThirdWageFirework");
    Invoke(&FireworkController::SpawnFourthWageFirework, FOURTH_BURST_DELAY, "SpawnFourthWageFirework");
    Invoke(&FireworkController::Deactivate, DEACTIVATE_DELAY, "Deactivate");
  }
  // Once the rocket has arrived, this sets the same point again.
  FlyTowards(*transform, desPos, speed * GetTime().deltaTime);
}

void FireworkController::Burst(float offsetX) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("firework");
  EffectPooler* effects = EffectPooler::Instance;
  if (!effects) return;
  const engine::Vector3 at = transform->Position();
  // An offset of 2 gives explosions at x - 2 and x + 2; at 0 the two would coincide, so one is
  // left out.
  if (offsetX != 0.f) effects->SpawnFromPool(EXPLOSION_TAG, {at.x - offsetX, at.y, 0.f}, {});
  effects->SpawnFromPool(EXPLOSION_TAG, {at.x + offsetX, at.y, 0.f}, {});
}

void FireworkController::SpawnFirstWageFirework() { Burst(0.f); }
void FireworkController::SpawnSecondWageFirework() { Burst(2.f); }
void FireworkController::SpawnThirdWageFirework() { Burst(4.f); }
void FireworkController::SpawnFourthWageFirework() { Burst(6.f); }

void FireworkController::Deactivate() { gameObject->SetActive(false); }
