#pragma once
// A zombie of a wave: walks (or flies, or drifts down on a parachute) to the stickman and strikes him
// at close range, takes every hit through TakeDamage, and dies shot, beheaded or blown apart, giving
// experience, coins and perhaps a brain.

#include <string>
#include <string_view>
#include <vector>

#include "enemies/WalkerStats.h"
#include "enemies/WalkingEnemy.h"
#include "engine/core/Math.h"
#include "tables/DAMAGE_TYPE.h"
#include "tables/Tags.h"

namespace engine {
class GameObject;
class Transform;
struct Collision2D;
}  // namespace engine

class ZombieBodyPartPooler;

class ZombieController final : public WalkingEnemy {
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
  static constexpr float BRAIN_CHANCE = 0.6f;          // a head shot's brain
  static constexpr float PUSH_BACK_CHANCE = 0.5f;      // an ordinary death's push
  static constexpr float SECOND_DEATH_CHANCE = 0.5f;
  static constexpr float SECOND_COIN_DRAW = 0.65f;     // a draw at least this drops a second coin
  static constexpr float CORPSE_GRAVITY_SCALE = 0.7f;  // a parachutist shot down in mid-air
  static constexpr float HEAD_BLOOD_DROP = 0.85f;      // the fountain's centre under the head
  static constexpr float HEAD_BLOOD_SHIFT = 0.25f;     // and its shift on the second death
  static constexpr const char* GROUND_TAG = Tags::TRAIN_GROUND;

  // Template values of the kind (a zombie built without them, a target, has 100 health).
  ZombieStats stats{{.health = 100.f}};
  std::string bodyPartPoolerName;  // child of the zombie pooler's object holding this kind's parts
  std::vector<BodyPart> bodyParts;
  engine::Transform* head = nullptr;  // hidden on a head shot
  engine::GameObject* parachute = nullptr;
  std::string dummyHead;  // pool tag in the zombie pooler of the loose head

  // Run-time state.
  bool isFalling = false;  // drifting down on its parachute (the stats' value when it wakes)
  engine::GameObject* bodyPartPooler = nullptr;
  float startPosY = 0.f;  // centre of the bob
  bool isFlyingUp = true;
  float dieForceX = 4.f;
  float explosionForceX = 4.f;
  float explosionForceY = 6.5f;
  float explosionCoolDownTime = 0.f;  // game time before which explosions do nothing
  float explosionCoolDownDuration = 1.25f;
  // Kinds with a single death animation, by object name.
  std::vector<std::string> singleDeadAnimationZombies;

  ZombieController();

  const WalkerStats& Stats() const override { return stats; }
  void Awake() override;
  void Start() override { Init(); }
  void Update() override;
  // Landing of a parachutist on the ground; any collision of a live zombie shows the shadow again.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Set-up once, when the zombie first becomes active: the values scale with the level's difficulty.
  void Init();
  void TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) override;

  void Fly();
  void MakeDead(DAMAGE_TYPE type);
  void RemoveHead();
  void Explode();
  void SpawnBrain();
  void SpawnCoin();
  void SpawnHeadBlood();
  void PushBack();
  void ExplosionImpact();

 protected:
  float Reach() const override;
  void OnStrike() override;

 private:
  bool IsFacingRight() const;
  // +1 facing right, else -1.
  float FacingSign() const { return IsFacingRight() ? 1.f : -1.f; }
  bool HasSingleDeathAnimation() const;

  ZombieBodyPartPooler* partPooler_ = nullptr;
  bool playsSecondDeath_ = false;  // the death animation is "isDead2"
};
