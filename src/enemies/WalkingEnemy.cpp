/*
 * Runs the cycle the walking enemies share: chase, strike, pause, and chase again. SetUp must come
 * first, since it finds the parts and the stickman and records the unflipped scales that facing
 * relies on. After that the derived class calls WalkOrStrike and then CheckEndAnimation in its
 * update, with isAttacking and coolDownTime carrying the strike from one frame to the next. On
 * death it combines FallDead, the rewards and ScheduleRemains as it needs.
 */
#include "enemies/WalkingEnemy.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyEffects.h"
#include "enemies/EnemyMotion.h"
#include "enemies/EnemyRules.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "level/WaveManager.h"
#include "player/StickmanController.h"
#include "scenery/CanvasWorld.h"

float WalkingEnemy::Now() const { return static_cast<float>(GetTime().time); }

void WalkingEnemy::SetBool(std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void WalkingEnemy::Awake() {
  // Hits may come before the start; they count against the configured health.
  health = Stats().health;
  exp = Stats().exp;
}

void WalkingEnemy::SetUp(float healthOffset, float maxExp) {
  worldCanvas = CanvasWorld::Instance ? CanvasWorld::Instance->transform : nullptr;
  rigidBody = gameObject->GetComponent<engine::Rigidbody2D>();
  animator = gameObject->GetComponent<engine::Animator>();
  stickman_ = StickmanController::Instance;
  stickMan = stickman_ ? stickman_->gameObject : nullptr;
  if (canvas) canvasLocalScaleX = canvas->LocalScale().x;
  // Recorded before the first AdjustDirection, which writes plus or minus this width.
  localScaleX = transform->LocalScale().x;

  isAttacking = false;
  coolDownTime = 0.f;
  if (const LevelManager* level = EnemyRules::Level()) {
    // The offset comes off before scaling: 100 health, offset 50 and factor 1.5 give 75. Damage
    // taken before the start is already missing from health here, so it scales too. Without a
    // level neither the offset nor the experience cap applies.
    health = EnemyRules::Scaled(health - healthOffset, EnemyRules::BaseDifficulty(*level));
    exp = std::min(EnemyRules::Scaled(exp, EnemyRules::Difficulty(*level)), maxExp);
  }
  // Taken after scaling, so that the bar starts full.
  startHealth = health;
  isDead = false;
}

void WalkingEnemy::WalkOrStrike() {
  // Read before Attack can set isAttacking, so the animator gets the state the choice was made
  // from. With a reach of 1, a distance of 1.5 chases and 0.8 strikes, or stands while a strike or
  // its pause is running.
  const bool canRun = CanRun();
  SetBool("canRun", canRun);
  if (CanAttack()) {
    Attack();
  } else if (canRun) {
    Chase();
  } else {
    StandStill();
  }
}

float WalkingEnemy::DistanceToStickman() const {
  return std::fabs(transform->Position().x - stickMan->transform->Position().x);
}

float WalkingEnemy::Reach() const { return Stats().attackDistance; }

bool WalkingEnemy::CanRun() const {
  if (!stickMan) return false;
  return DistanceToStickman() > Reach() && !isAttacking;
}

bool WalkingEnemy::CanAttack() const {
  if (!stickMan) return false;
  // SetUp fills stickMan only from stickman_, so the null test above covers both pointers.
  return DistanceToStickman() <= Reach() && !isAttacking && Now() >= coolDownTime && !stickman_->GetDead();
}

void WalkingEnemy::Attack() {
  AdjustDirection();
  isAttacking = true;
  SetBool("isAttacking", true);
  SetBool("isRunning", false);
  OnStrike();
}

void WalkingEnemy::Chase() {
  AdjustDirection();
  SetBool("isRunning", true);
  const float step = Stats().speed * GetTime().deltaTime;
  // Dereferences stickMan without a test: WalkOrStrike comes here only after CanRun has found him.
  const bool toTheRight = transform->Position().x <= stickMan->transform->Position().x;
  transform->Translate({toTheRight ? step : -step, 0.f, 0.f});
}

void WalkingEnemy::StandStill() { SetBool("isRunning", false); }

void WalkingEnemy::CheckEndAnimation() {
  if (!animator || !EnemyMotion::AttackEnded(*animator)) return;
  isAttacking = false;
  SetBool("isAttacking", false);
  // The pause counts from the end of the strike, not its start: ending at 10 s with a wait of 0.5
  // allows the next at 10.5 s. The time is set again on each call until the animator leaves the
  // finished state.
  coolDownTime = Now() + Stats().waitAttackDuration;
}

void WalkingEnemy::AdjustDirection() {
  EnemyMotion::FaceTowards(*transform, stickMan ? stickMan->transform : nullptr, localScaleX, canvas,
                           canvasLocalScaleX);
}

std::string_view WalkingEnemy::GetTextDamage(DAMAGE_TYPE type) { return EnemyRules::GetTextDamage(type); }

void WalkingEnemy::SpawnDamageTaken(float damage, DAMAGE_TYPE type) {
  EnemyEffects::SpawnDamageTaken(damage, type, transform->Position(), worldCanvas);
}

void WalkingEnemy::RecordHit(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) {
  ++hitCount;
  lastDamage = damage;
  lastDamageType = type;
  lastHitPosition = hitPosition;
  health -= damage;
  // startHealth is zero until SetUp, so an earlier hit skips the division. Afterwards a hit of 15
  // on 75 health fills the bar to 60 / 75 = 0.8. Health may drop below zero here; the caller
  // decides on death.
  if (healthBar && startHealth != 0.f) healthBar->SetFillAmount(health / startHealth);
  SpawnDamageTaken(damage, type);
  EnemyEffects::SpawnEffect("Blood", hitPosition);
}

void WalkingEnemy::FallDead(std::string_view deathBool) {
  isDead = true;
  SetBool(deathBool, true);
  if (canvas) canvas->gameObject->SetActive(false);
  if (shadow) shadow->SetActive(false);
}

void WalkingEnemy::GiveExp() {
  if (stickman_) stickman_->AddExp(exp);
}

void WalkingEnemy::NotifyWave() {
  if (auto* wave = gameObject->GetComponentInParent<WaveManager>()) wave->DecreaseAliveEnemies();
}

void WalkingEnemy::ScheduleRemains() {
  // The skull appears 2.5 seconds before the object is switched off, while the body's position can
  // still be read.
  Invoke(&WalkingEnemy::SpawnSkull, SKULL_DELAY, "SpawnSkull");
  Invoke(&WalkingEnemy::Deactivate, DEACTIVATE_DELAY, "Deactivate");
}

void WalkingEnemy::SpawnSkull() {
  EnemyEffects::SpawnEffect("Skull", body ? body->Position() : transform->Position());
}

void WalkingEnemy::Deactivate() { gameObject->SetActive(false); }
