#pragma once
// What a zombie and the boss share: the walk to the stickman and the strike at close range with a
// pause after it, the facing, the health bar and the record of hits, the level's scaling of health
// and experience, and the end of a corpse (its skull, then gone). Each kind keeps its tuned values
// (its stats) as they came and adds its own ways of moving, being hurt and dying.

#include <string_view>

#include "enemies/WalkerStats.h"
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

class WalkingEnemy : public engine::Behaviour {
 public:
  static constexpr float SKULL_DELAY = 1.75f;
  static constexpr float DEACTIVATE_DELAY = 4.25f;

  // Template values.
  engine::Transform* canvas = nullptr;  // the small world canvas of the health bar
  engine::Image* healthBar = nullptr;   // filled by health / startHealth
  engine::GameObject* shadow = nullptr;
  engine::Transform* body = nullptr;  // anchor of the skull after death

  // Run-time state.
  float health = 0.f;  // the stats' value when it wakes, scaled with the level at its start
  float startHealth = 0.f;
  float exp = 0.f;                           // likewise
  engine::Transform* worldCanvas = nullptr;  // parent of the floating damage texts
  engine::Rigidbody2D* rigidBody = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* stickMan = nullptr;
  float localScaleX = 1.f;  // facing right when positive
  float canvasLocalScaleX = 1.f;
  bool isAttacking = false;
  float coolDownTime = 0.f;  // game time before which no strike starts
  bool isDead = false;

  // The last hit taken and how many there were (read by the test level's target and by tests).
  int hitCount = 0;
  float lastDamage = 0.f;
  DAMAGE_TYPE lastDamageType = DAMAGE_TYPE::NORMAL;
  engine::Vector3 lastHitPosition{};

  // The kind's tuned values, as the behaviour keeps them.
  virtual const WalkerStats& Stats() const = 0;
  // The one way a weapon hurts an enemy: damage as given (not rounded), its kind, and where it hit.
  virtual void TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) = 0;
  static std::string_view GetTextDamage(DAMAGE_TYPE type);

  bool CanRun() const;
  bool CanAttack() const;
  void Attack();
  void Chase();
  void StandStill();
  // Ends the strike once the "Attack" state has played through.
  void CheckEndAnimation();
  // Faces the stickman; the health bar never reads mirrored.
  void AdjustDirection();
  void SpawnDamageTaken(float damage, DAMAGE_TYPE type);
  // Scheduled after a death.
  void SpawnSkull();
  void Deactivate();

  bool GetIsDead() const { return isDead; }

 protected:
  void Awake() override;
  // Set-up once, at its start: finds its parts and the stickman, and scales health (less
  // healthOffset) and experience (at most maxExp) with the level's difficulty.
  void SetUp(float healthOffset, float maxExp);
  // This frame's choice: strike when the stickman is in reach, else walk to him, else stand.
  void WalkOrStrike();
  // Horizontal distance within which it strikes.
  virtual float Reach() const;
  // Told as a strike starts.
  virtual void OnStrike() {}
  // Counts the hit, takes the damage off, and shows it (the bar, the figure, blood).
  void RecordHit(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition);
  // The fall of a death: the death animation by its bool, the bar and the shadow hidden.
  void FallDead(std::string_view deathBool);
  void GiveExp();
  void NotifyWave();
  void ScheduleRemains();

  float Now() const;
  void SetBool(std::string_view name, bool value);
  StickmanController* Stickman() const { return stickman_; }

 private:
  float DistanceToStickman() const;

  StickmanController* stickman_ = nullptr;
};
