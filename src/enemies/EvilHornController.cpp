#include "enemies/EvilHornController.h"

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
#include "services/SoundConstant.h"

float EvilHornController::Now() const { return static_cast<float>(GetTime().time); }

void EvilHornController::SetBool(std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void EvilHornController::Init() {
  worldCanvas = CanvasWorld::Instance ? CanvasWorld::Instance->transform : nullptr;
  rigidBody = gameObject->GetComponent<engine::Rigidbody2D>();
  animator = gameObject->GetComponent<engine::Animator>();
  stickman_ = StickmanController::Instance;
  stickMan = stickman_ ? stickman_->gameObject : nullptr;
  if (canvas) canvasLocalScaleX = canvas->LocalScale().x;
  localScaleX = transform->LocalScale().x;

  isAttacking = false;
  coolDownTime = 0.f;
  if (const LevelManager* level = EnemyRules::Level()) {
    health = EnemyRules::Scaled(health, EnemyRules::BaseDifficulty(*level));
    exp = std::min(EnemyRules::Scaled(exp, EnemyRules::Difficulty(*level)), MAX_EXP);
  }
  startHealth = health;
  isDead = false;
  SetBool("isRunning", true);
  AdjustDirection();
}

void EvilHornController::Update() {
  if (isDead) return;
  SetBool("canRun", CanRun());
  if (CanAttack()) {
    Attack();
  } else if (CanRun()) {
    Chase();
  } else {
    StandStill();
  }
  CheckEndAnimation();
}

float EvilHornController::DistanceToStickman() const {
  return std::fabs(transform->Position().x - stickMan->transform->Position().x);
}

bool EvilHornController::CanRun() const {
  if (!stickMan) return false;
  return DistanceToStickman() > attackDistance && !isAttacking;
}

bool EvilHornController::CanAttack() const {
  if (!stickMan) return false;
  return DistanceToStickman() <= attackDistance && !isAttacking && Now() >= coolDownTime &&
         !stickman_->GetDead();
}

void EvilHornController::Attack() {
  AdjustDirection();
  isAttacking = true;
  SetBool("isAttacking", true);
  SetBool("isRunning", false);
}

void EvilHornController::Chase() {
  AdjustDirection();
  SetBool("isRunning", true);
  const float step = speed * GetTime().deltaTime;
  const bool toTheRight = transform->Position().x <= stickMan->transform->Position().x;
  transform->Translate({toTheRight ? step : -step, 0.f, 0.f});
}

void EvilHornController::StandStill() { SetBool("isRunning", false); }

void EvilHornController::CheckEndAnimation() {
  if (!animator || !EnemyMotion::AttackEnded(*animator)) return;
  isAttacking = false;
  SetBool("isAttacking", false);
  coolDownTime = Now() + waitAttackDuration;
}

void EvilHornController::AdjustDirection() {
  EnemyMotion::FaceTowards(*transform, stickMan ? stickMan->transform : nullptr, localScaleX, canvas,
                           canvasLocalScaleX);
}

std::string_view EvilHornController::GetTextDamage(DAMAGE_TYPE type) {
  return EnemyRules::GetTextDamage(type);
}

void EvilHornController::TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) {
  if (isDead) return;
  ++hitCount;
  lastDamage = damage;
  lastDamageType = type;
  lastHitPosition = hitPosition;
  health -= damage;
  if (healthBar && startHealth != 0.f) healthBar->SetFillAmount(health / startHealth);
  EnemyEffects::SpawnDamageTaken(damage, type, transform->Position(), worldCanvas);
  EnemyEffects::SpawnEffect("Blood", hitPosition);
  if (health <= 0.f) MakeDead();
}

void EvilHornController::MakeDead() {
  isDead = true;
  SetBool("isDead", true);
  if (canvas) canvas->gameObject->SetActive(false);
  if (shadow) shadow->SetActive(false);
  if (stickman_) stickman_->AddExp(exp);
  SpawnCoin();
  if (auto* wave = gameObject->GetComponentInParent<WaveManager>()) wave->DecreaseAliveEnemies();
  EnemyEffects::PlaySound(SoundConstant::SFX_MONSTER_KILL_VOICE);
  Invoke(&EvilHornController::SpawnSkull, SKULL_DELAY, "SpawnSkull");
  Invoke(&EvilHornController::Deactivate, DEACTIVATE_DELAY, "Deactivate");
}

void EvilHornController::SpawnCoin() {
  const engine::Vector3 position = transform->Position();
  for (int i = 0; static_cast<float>(i) < numberOfGold; ++i)
    EnemyEffects::SpawnCollectable(GOLD_TAG, position);
}

void EvilHornController::SpawnSkull() {
  EnemyEffects::SpawnEffect("Skull", body ? body->Position() : transform->Position());
}

void EvilHornController::Deactivate() { gameObject->SetActive(false); }
