/*
 * Drives the stickgirl's animations with scheduled calls and flags that Update polls. Blowing is a
 * loop: Blow raises its flag and books the bubble, then Update lowers the flag after blowDuration
 * and books the next Blow. ShootFirework breaks that loop through hasShotFirework, after which
 * Update launches the rocket and books the confetti, which in turn books its own hiding.
 */
#include "collectables/StickgirlController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelManager.h"
#include "pools/EffectPooler.h"

namespace {

void SpawnEffect(const char* tag, const engine::Transform* at) {
  if (EffectPooler::Instance && at) EffectPooler::Instance->SpawnFromPool(tag, at->Position(), {}, 1.f);
}

}  // namespace

float StickgirlController::Now() const { return static_cast<float>(GetTime().time); }

void StickgirlController::SetBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void StickgirlController::ScheduleBlow(float minDelay, float maxDelay) {
  Invoke(&StickgirlController::Blow, GetRandom().Range(minDelay, maxDelay), "Blow");
}

// Resets both timed actions and books the first blow; hasShotFirework is left as it is.
void StickgirlController::Init() {
  isBlowing = false;
  blowTime = 0.f;
  blowDuration = 1.3f;
  shootFirewokTime = 0.f;
  shootFirewokDuration = 0.7f;
  isShootingFirework = false;
  ScheduleBlow(FIRST_BLOW_MIN_DELAY, FIRST_BLOW_MAX_DELAY);
}

void StickgirlController::Blow() {
  // A blow scheduled before the win finds her busy with the celebration.
  if (hasShotFirework) return;
  isBlowing = true;
  blowTime = Now();
  SetBool(IS_BLOWING, true);
  Invoke(&StickgirlController::SpawnBubble, SPAWN_BUBBLE_DELAY, "SpawnBubble");
}

void StickgirlController::SpawnBubble() { SpawnEffect("Bubble", blowPos); }

void StickgirlController::Update() {
  const float now = Now();
  // A blow begun at 20 seconds ends on the first frame at or after 21.3.
  if (isBlowing && now >= blowTime + blowDuration) {
    isBlowing = false;
    SetBool(IS_BLOWING, false);
    // The wait counts from the end of this blow, so two starts lie at least 1.3 + 15 = 16.3
    // seconds apart.
    if (!isShootingFirework && !hasShotFirework) ScheduleBlow(NEXT_BLOW_MIN_DELAY, NEXT_BLOW_MAX_DELAY);
  }
  if (isShootingFirework && now >= shootFirewokTime + shootFirewokDuration) {
    // Lowered before the launch so that the next frame doesn't fire a second rocket.
    isShootingFirework = false;
    SetBool(IS_BRINGING_OUT_FIREWORK, false);
    SpawnFireworkRocket();
    Invoke(&StickgirlController::ShowConfettis, SHOW_CONFETTIS_DELAY, "ShowConfettis");
  }
}

void StickgirlController::ShootFirework() {
  isShootingFirework = true;
  // isShootingFirework drops again after 0.7 seconds, while this one stays set and keeps Blow from
  // starting over.
  hasShotFirework = true;
  if (eyesOpen) eyesOpen->color = {1.f, 1.f, 1.f, 0.f};
  if (eyesHeart) eyesHeart->SetActive(true);
  shootFirewokTime = Now();
  SetBool(IS_BRINGING_OUT_FIREWORK, true);
}

void StickgirlController::SpawnFireworkRocket() { SpawnEffect("FireworkRocket", fireworkPos); }

void StickgirlController::ShowConfettis() {
  const int stars = LevelManager::Instance ? LevelManager::Instance->GetLevelStars() : 0;
  constexpr int CONFETTI_KINDS = 3;
  bool shown[CONFETTI_KINDS] = {false, false, false};
  if (stars == 3) {
    shown[0] = shown[1] = shown[2] = true;
  } else if (stars == 2) {
    shown[1] = shown[2] = true;
  } else if (stars == 1) {
    shown[0] = true;
  }
  if (confettis) {
    // The bound on the flags stands in the loop itself, where the analyzer sees it.
    const int children = confettis->transform->ChildCount();
    // Both bounds count: with three stars but only two children, two effects are shown.
    for (int i = 0; i < CONFETTI_KINDS && i < children; ++i) {
      if (shown[i]) confettis->transform->GetChild(i)->gameObject->SetActive(true);
    }
  }
  // Booked even when no star was earned and nothing was shown.
  Invoke(&StickgirlController::HideConfettis, HIDE_CONFETTIS_DELAY, "HideConfettis");
}

void StickgirlController::HideConfettis() {
  if (!confettis) return;
  // Covers every child, including those past the first three.
  for (engine::Transform* child : confettis->transform->Children()) child->gameObject->SetActive(false);
}

void StickgirlController::SetLost() {
  if (tears) tears->SetActive(true);
  SetBool(IS_BRINGING_OUT_FLAG, true);
}

void StickgirlController::ResetValues() {
  if (tears) tears->SetActive(false);
  SetBool(IS_BRINGING_OUT_FLAG, false);
}

void StickgirlController::CheckEndBringOutFlag() {
  if (!animator) return;
  // A normalized time above 1 means the state has played through once; the transition test also
  // waits for blending to finish.
  if (animator->GetCurrentStateName() == BRING_OUT_FLAG_STATE &&
      animator->GetCurrentStateNormalizedTime() > 1.f && !animator->IsInTransition()) {
    // This is a separate parameter from the one SetLost raises and ResetValues lowers.
    animator->SetBool(IS_BRING_OUT_FLAG, false);
  }
}
