/*
 * Drives the boss on top of WalkingEnemy's shared walking and striking. Init scales its values and
 * starts the run, Update chooses a move before checking whether a strike has ended, and a hit that
 * brings health to zero or less leads to MakeDead. Once isDead is set, both Update and TakeDamage
 * return early, so the rewards are given once.
 */
#include "enemies/EvilHornController.h"

#include "enemies/EnemyEffects.h"
#include "engine/core/Transform.h"
#include "services/SoundConstant.h"

void EvilHornController::Init() {
  SetUp(0.f, MAX_EXP);
  SetBool("isRunning", true);
  AdjustDirection();
}

void EvilHornController::Update() {
  if (isDead) return;
  WalkOrStrike();
  CheckEndAnimation();
}

void EvilHornController::TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) {
  if (isDead) return;
  RecordHit(damage, type, hitPosition);
  if (health <= 0.f) MakeDead();
}

void EvilHornController::MakeDead() {
  FallDead("isDead");
  GiveExp();
  SpawnCoin();
  NotifyWave();
  EnemyEffects::PlaySound(SoundConstant::SFX_MONSTER_KILL_VOICE);
  ScheduleRemains();
}

void EvilHornController::SpawnCoin() {
  const engine::Vector3 position = transform->Position();
  // The comparison in float rounds a fraction up: 2.5 drops three coins, and zero or less drops
  // none.
  for (int i = 0; static_cast<float>(i) < stats.numberOfGold; ++i)
    EnemyEffects::SpawnCollectable(GOLD_TAG, position);
}
