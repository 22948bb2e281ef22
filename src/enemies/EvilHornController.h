#pragma once
// The boss of the boss levels: a big horned brute that chases the stickman on foot and strikes at
// close range, takes every hit through TakeDamage (explosions without a cool-down), and dies in one
// way, showering boss gold.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "tables/DAMAGE_TYPE.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Rigidbody2D;
class Transform;
}  // namespace engine

class StickmanController;

class EvilHornController final : public engine::Behaviour {
 public:
  static constexpr float MAX_EXP = 50.f;
  static constexpr float SKULL_DELAY = 1.75f;
  static constexpr float DEACTIVATE_DELAY = 4.25f;
  static constexpr const char* GOLD_TAG = "BossGold";

  // Template values.
  engine::Transform* canvas = nullptr;  // the small world canvas of the health bar
  engine::Image* healthBar = nullptr;
  engine::GameObject* shadow = nullptr;
  engine::Transform* body = nullptr;  // anchor of the skull after death
  float health = 1000.f;              // configured; the scaled value from the start on
  float speed = 0.f;                  // units per second
  float attackDistance = 0.f;
  float waitAttackDuration = 0.f;
  float exp = 0.f;           // configured; the scaled value from the start on
  float numberOfGold = 0.f;  // "BossGold" coins dropped; a fraction counts as the next whole coin

  // Run-time state.
  engine::Transform* worldCanvas = nullptr;
  engine::Rigidbody2D* rigidBody = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* stickMan = nullptr;
  float localScaleX = 1.f;
  float canvasLocalScaleX = 1.f;
  bool isAttacking = false;
  float coolDownTime = 0.f;
  float startHealth = 0.f;
  bool isDead = false;

  // The last hit taken and how many there were (read by tests).
  int hitCount = 0;
  float lastDamage = 0.f;
  DAMAGE_TYPE lastDamageType = DAMAGE_TYPE::NORMAL;
  engine::Vector3 lastHitPosition{};

  void Start() override { Init(); }
  void Update() override;

  void Init();
  // The same entry point as a zombie's; every hit counts, explosions included.
  void TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition);
  static std::string_view GetTextDamage(DAMAGE_TYPE type);

  bool CanRun() const;
  bool CanAttack() const;
  void Attack();
  void Chase();
  void StandStill();
  void CheckEndAnimation();
  void AdjustDirection();
  void MakeDead();
  void SpawnCoin();
  // Scheduled after the death.
  void SpawnSkull();
  void Deactivate();

  bool GetIsDead() const { return isDead; }

 private:
  float Now() const;
  float DistanceToStickman() const;
  void SetBool(std::string_view name, bool value);

  StickmanController* stickman_ = nullptr;
};
