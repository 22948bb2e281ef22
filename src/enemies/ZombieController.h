#pragma once
// A zombie of a wave: walks (or flies, or drifts down on a parachute) to the stickman and strikes him
// at close range, takes every hit through TakeDamage, and dies shot, beheaded or blown apart, giving
// experience, coins and perhaps a brain.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "tables/DAMAGE_TYPE.h"
#include "tables/Tags.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Rigidbody2D;
class Transform;
struct Collision2D;
}  // namespace engine

class StickmanController;
class ZombieBodyPartPooler;

class ZombieController final : public engine::Behaviour {
 public:
  // A visible part of the zombie that flies apart when it explodes.
  struct BodyPart {
    std::string name;                    // pool tag of its loose copy in the kind's body-part pooler
    engine::GameObject* part = nullptr;  // the part on the zombie
  };

  static constexpr float HEALTH_OFFSET = 50.f;  // taken off the configured health before it scales
  static constexpr float MAX_EXP = 40.f;
  static constexpr float MACHINE_REACH_BONUS = 0.37f;  // the war machine is met further out
  static constexpr float FLY_RANGE = 0.6f;             // the bob's reach above and below the start height
  static constexpr float SKULL_DELAY = 1.75f;
  static constexpr float DEACTIVATE_DELAY = 4.25f;
  static constexpr float BRAIN_CHANCE = 0.6f;      // a head shot's brain
  static constexpr float PUSH_BACK_CHANCE = 0.5f;  // an ordinary death's push
  static constexpr float SECOND_DEATH_CHANCE = 0.5f;
  static constexpr float SECOND_COIN_DRAW = 0.65f;     // a draw at least this drops a second coin
  static constexpr float CORPSE_GRAVITY_SCALE = 0.7f;  // a parachutist shot down in mid-air
  static constexpr float HEAD_BLOOD_DROP = 0.85f;      // the fountain's centre under the head
  static constexpr float HEAD_BLOOD_SHIFT = 0.25f;     // and its shift on the second death
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;

  // Template values of the kind.
  std::string bodyPartPoolerName;  // child of the zombie pooler's object holding this kind's parts
  std::vector<BodyPart> bodyParts;
  engine::Transform* canvas = nullptr;  // the small world canvas of the health bar
  engine::Image* healthBar = nullptr;   // filled by health / startHealth
  engine::Transform* head = nullptr;    // hidden on a head shot
  engine::GameObject* shadow = nullptr;
  engine::GameObject* parachute = nullptr;
  engine::Transform* body = nullptr;  // anchor of the bones and the skull, parent of the head blood
  bool isFlyingUpDown = false;
  float flySpeed = 0.f;            // bobbing, units per second
  bool isFalling = false;          // starts by drifting down on its parachute
  std::string dummyHead;           // pool tag in the zombie pooler of the loose head
  float health = 100.f;            // configured; the scaled value from the start on
  float speed = 0.f;               // units per second
  float fallSpeed = 0.f;           // units per second
  float attackDistance = 0.f;      // horizontal distance at which it stops and strikes
  float waitAttackDuration = 0.f;  // pause after a strike, seconds
  float exp = 0.f;                 // configured; the scaled value from the start on

  // Run-time state.
  engine::Transform* worldCanvas = nullptr;  // parent of the floating damage texts
  engine::Rigidbody2D* rigidBody = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* stickMan = nullptr;
  engine::GameObject* bodyPartPooler = nullptr;
  float localScaleX = 1.f;  // facing right when positive
  float canvasLocalScaleX = 1.f;
  bool isAttacking = false;
  float coolDownTime = 0.f;  // game time before which no strike starts
  float startHealth = 0.f;
  float startPosY = 0.f;  // centre of the bob
  bool isFlyingUp = true;
  bool isDead = false;
  float dieForceX = 4.f;
  float explosionForceX = 4.f;
  float explosionForceY = 6.5f;
  float explosionCoolDownTime = 0.f;  // game time before which explosions do nothing
  float explosionCoolDownDuration = 1.25f;
  // Kinds with a single death animation, by object name.
  std::vector<std::string> singleDeadAnimationZombies;

  // The last hit taken and how many there were (read by the test level's target and by tests).
  int hitCount = 0;
  float lastDamage = 0.f;
  DAMAGE_TYPE lastDamageType = DAMAGE_TYPE::NORMAL;
  engine::Vector3 lastHitPosition{};

  ZombieController();

  void Start() override { Init(); }
  void Update() override;
  // Landing of a parachutist on the ground; any collision of a live zombie shows the shadow again.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Set-up once, when the zombie first becomes active: the values scale with the level's difficulty.
  void Init();
  // The one way a weapon hurts a zombie: damage as given (not rounded), its kind, and where it hit.
  void TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition);
  static std::string_view GetTextDamage(DAMAGE_TYPE type);

  bool CanRun() const;
  bool CanAttack() const;
  void Attack();
  void Chase();
  void StandStill();
  void Fly();
  // Ends the strike once the "Attack" state has played through.
  void CheckEndAnimation();
  // Faces the stickman; the health bar never reads mirrored.
  void AdjustDirection();

  void SpawnDamageTaken(float damage, DAMAGE_TYPE type);
  void MakeDead(DAMAGE_TYPE type);
  void RemoveHead();
  void Explode();
  void SpawnBrain();
  void SpawnCoin();
  void SpawnHeadBlood();
  void PushBack();
  void ExplosionImpact();
  // Scheduled after a death.
  void SpawnSkull();
  void Deactivate();

  bool GetIsDead() const { return isDead; }

 private:
  float Now() const;
  float Reach() const;
  float DistanceToStickman() const;
  bool IsFacingRight() const;
  // +1 facing right, else -1.
  float FacingSign() const { return IsFacingRight() ? 1.f : -1.f; }
  bool HasSingleDeathAnimation() const;
  void SetBool(std::string_view name, bool value);
  void NotifyWave();

  StickmanController* stickman_ = nullptr;
  ZombieBodyPartPooler* partPooler_ = nullptr;
  bool playsSecondDeath_ = false;  // the death animation is "isDead2"
};
