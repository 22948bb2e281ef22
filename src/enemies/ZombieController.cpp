/*
 * Runs a zombie from its spawn to its corpse. Init builds on SetUp and picks the starting mode; a
 * parachutist only sinks until a ground collision clears isFalling, and from then on Update walks,
 * bobs and strikes. Damage passes through TakeDamage, which applies the explosion cool-down and
 * hands a fatal hit to MakeDead. There the kind of damage selects the effects, and the chosen
 * death animation is kept in playsSecondDeath_ for the head's blood.
 */
#include "enemies/ZombieController.h"

#include <algorithm>
#include <string>

#include "enemies/EnemyEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "pools/ZombieBodyPartPooler.h"
#include "pools/ZombiePooler.h"
#include "services/SoundConstant.h"

namespace {

// Lets a loose copy be drawn at the same depth as the part it replaces; a part without a sprite
// counts as 0.
int SortingOrderOf(const engine::GameObject* object) {
  const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
  return sprite ? sprite->sortingOrder : 0;
}

}  // namespace

ZombieController::ZombieController()
    : singleDeadAnimationZombies{"Zombie2", "Zombie3-Flying", "Zombie5-Flying"} {}

void ZombieController::Awake() {
  WalkingEnemy::Awake();
  // Copied because landing or dying clears it, while the stats stay as configured.
  isFalling = stats.isFalling;
}

void ZombieController::Init() {
  // Must come first: the code below uses the rigidBody and animator it finds. Experience is capped
  // after scaling, so 30 at a factor of 1.5 gives 40, not 45.
  SetUp(HEALTH_OFFSET, MAX_EXP);
  bodyPartPooler = nullptr;
  partPooler_ = nullptr;
  // If the name is empty or the child isn't found, partPooler_ stays null and Explode only hides
  // the parts.
  if (ZombiePooler::Instance && !bodyPartPoolerName.empty()) {
    if (engine::Transform* child = ZombiePooler::Instance->transform->Find(bodyPartPoolerName)) {
      bodyPartPooler = child->gameObject;
      partPooler_ = bodyPartPooler->GetComponent<ZombieBodyPartPooler>();
    }
  }
  startPosY = transform->Position().y;
  isFlyingUp = true;
  dieForceX = 4.f;
  explosionForceX = 4.f;
  explosionForceY = 6.5f;
  explosionCoolDownTime = 0.f;
  explosionCoolDownDuration = 1.25f;

  if (isFalling) {
    SetBool("isFalling", true);
    if (shadow) shadow->SetActive(false);
    // Without gravity, the descent comes from the steady step in Update alone.
    if (rigidBody) rigidBody->SetGravityScale(0.f);
  } else {
    SetBool("isRunning", true);
  }
  AdjustDirection();
}

void ZombieController::Update() {
  if (isDead) return;
  if (isFalling) {
    transform->Translate({0.f, -stats.fallSpeed * GetTime().deltaTime, 0.f});
    // No walking, striking or turning happens in the air.
    return;
  }
  WalkOrStrike();
  if (stats.isFlyingUpDown) Fly();
  CheckEndAnimation();
}

// Both CanRun and CanAttack use this, so the stopping distance grows together with the striking
// distance: 0.8 becomes 1.17 against the machine.
float ZombieController::Reach() const {
  const StickmanController* stickman = Stickman();
  return stickman && stickman->isTransformedToMachine ? stats.attackDistance + MACHINE_REACH_BONUS
                                                      : stats.attackDistance;
}

void ZombieController::OnStrike() {
  EnemyEffects::PlaySound(EnemyEffects::PickQuarter(
      GetRandom().Value(), SoundConstant::SFX_ZOMBIE_ATTACK_1, SoundConstant::SFX_ZOMBIE_ATTACK_2,
      SoundConstant::SFX_ZOMBIE_ATTACK_3, SoundConstant::SFX_ZOMBIE_ATTACK_4));
}

void ZombieController::Fly() {
  const float y = transform->Position().y;
  // Direction is settled before the move, so the bob can pass its limit by the last step. Starting
  // at height 2 it turns at about 2.6 and 1.4.
  if (isFlyingUp && y >= startPosY + FLY_RANGE) isFlyingUp = false;
  if (y <= startPosY - FLY_RANGE) isFlyingUp = true;
  const float step = stats.flySpeed * GetTime().deltaTime;
  transform->Translate({0.f, isFlyingUp ? step : -step, 0.f});
}

bool ZombieController::IsFacingRight() const { return transform->LocalScale().x > 0.f; }

// Matches the object's whole name, so a renamed object is treated as having both death animations.
bool ZombieController::HasSingleDeathAnimation() const {
  return std::find(singleDeadAnimationZombies.begin(), singleDeadAnimationZombies.end(), gameObject->name) !=
         singleDeadAnimationZombies.end();
}

void ZombieController::TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) {
  if (isDead) return;
  const float now = Now();
  const bool explosion = type == DAMAGE_TYPE::EXPLOSION;
  // A blast inside the cool-down leaves health untouched, while other kinds of damage always
  // count. After a blast at 10 s the next one that hurts comes at 11.25 s or later; a bullet at 11
  // s still lands. This test must stay ahead of the block that moves explosionCoolDownTime, or a
  // blast would cancel itself.
  if (!(explosion && now < explosionCoolDownTime)) {
    RecordHit(damage, type, hitPosition);
    if (health > 0.f) {
      EnemyEffects::SpawnEffect(
          EnemyEffects::PickQuarter(GetRandom().Value(), "Bone1", "Bone2", "Bone3", "Bone4"), hitPosition);
    }
    const RightHandController* gunArm = RightHandController::Instance;
    const StickmanController* stickman = Stickman();
    // The power effect belongs to the gun arm, so it is left out while the stickman is a machine.
    if (gunArm && gunArm->isUsingPower && !(stickman && stickman->isTransformedToMachine)) {
      EnemyEffects::SpawnEffect("PowerHit", hitPosition);
    }
  }
  // A blast that takes health below zero skips the throw and the cool-down and goes straight to
  // MakeDead. One that leaves exactly zero does both.
  if (explosion && health >= 0.f && now >= explosionCoolDownTime) {
    explosionCoolDownTime = now + explosionCoolDownDuration;
    if (shadow) shadow->SetActive(false);
    // Parachutists and bobbing fliers keep their own vertical motion and are not thrown.
    if (!isFalling && !stats.isFlyingUpDown) ExplosionImpact();
  }
  if (health <= 0.f) MakeDead(type);
}

void ZombieController::MakeDead(DAMAGE_TYPE type) {
  engine::Random& random = GetRandom();
  // Settled before the switch, because SpawnHeadBlood reads the result. Kinds with one animation
  // make no random draw here.
  if (HasSingleDeathAnimation()) {
    playsSecondDeath_ = false;
  } else {
    playsSecondDeath_ = random.Value() > SECOND_DEATH_CHANCE;
  }
  FallDead(playsSecondDeath_ ? "isDead2" : "isDead");

  switch (type) {
    case DAMAGE_TYPE::HEADSHOT: {
      // The head is only deactivated, so its pointer and position still serve the brain, the bone
      // and the blood below.
      RemoveHead();
      if (random.Value() <= BRAIN_CHANCE) SpawnBrain();
      if (head) EnemyEffects::SpawnEffect("Bone5", head->Position(), -FacingSign());
      SpawnHeadBlood();
      EnemyEffects::PlaySound(SoundConstant::SFX_HEADSHOT_VOICE);
      break;
    }
    case DAMAGE_TYPE::EXPLOSION:
      Explode();
      break;
    default: {
      // The draw comes first in the condition, so it is used up even for a zombie that can't be
      // pushed.
      if (random.Value() <= PUSH_BACK_CHANCE && !isFalling && !stats.isFlyingUpDown) PushBack();
      EnemyEffects::SpawnEffect("Bone6", body ? body->Position() : transform->Position(), -FacingSign());
      EnemyEffects::PlaySound(random.Value() <= 0.5f ? SoundConstant::SFX_ZOMBIE_DEATH_VOICE_1
                                                     : SoundConstant::SFX_ZOMBIE_DEATH_VOICE_2);
      break;
    }
  }

  // Has to follow the switch, which still needs to know whether the zombie was in the air.
  // Clearing isFalling also keeps the corpse's touchdown from being handled as a landing, which
  // would reset its gravity to 1.
  if (isFalling) {
    isFalling = false;
    if (rigidBody) rigidBody->SetGravityScale(CORPSE_GRAVITY_SCALE);
    if (parachute) parachute->SetActive(false);
  } else if (stats.isFlyingUpDown && rigidBody) {
    // A flier's corpse drops out of the air instead of hanging where it died.
    rigidBody->SetGravityScale(1.f);
  }
  GiveExp();
  SpawnCoin();
  NotifyWave();
  ScheduleRemains();
}

void ZombieController::RemoveHead() {
  if (!head) return;
  if (ZombiePooler::Instance) {
    // Position, angles and order are read from the real head before it is hidden. The body's scale
    // is passed for the facing, since its sign decides which way the loose head flies.
    ZombiePooler::Instance->SpawnHeadFromPool(dummyHead, head->Position(), head->LocalEulerAngles(),
                                              transform->LocalScale().x, SortingOrderOf(head->gameObject));
  }
  head->gameObject->SetActive(false);
}

void ZombieController::Explode() {
  const float scaleX = transform->LocalScale().x;
  for (const BodyPart& bodyPart : bodyParts) {
    if (!bodyPart.part) continue;
    engine::Transform* part = bodyPart.part->transform;
    // The part on the zombie is hidden even when there is no pooler to supply a loose copy.
    if (partPooler_) {
      partPooler_->SpawnBodyPartPool(bodyPart.name, part->Position(), part->LocalEulerAngles(), scaleX,
                                     SortingOrderOf(bodyPart.part));
    }
    bodyPart.part->SetActive(false);
  }
}

void ZombieController::SpawnBrain() {
  EnemyEffects::SpawnCollectable("Brain", head ? head->Position() : transform->Position());
}

void ZombieController::SpawnCoin() {
  engine::Random& random = GetRandom();
  const float metalDraw = random.Value();
  // Metal and size are separate draws: 0.2 and then 0.7 give "BigBronze". A second coin repeats
  // the same tag instead of drawing again.
  const char* metal = metalDraw <= 0.33f ? "Bronze" : metalDraw <= 0.66f ? "Silver" : "Gold";
  const char* size = random.Value() > 0.5f ? "Big" : "Small";
  const std::string tag = std::string(size) + metal;
  const engine::Vector3 position = transform->Position();
  EnemyEffects::SpawnCollectable(tag, position);
  if (random.Value() >= SECOND_COIN_DRAW) EnemyEffects::SpawnCollectable(tag, position);
}

void ZombieController::SpawnHeadBlood() {
  if (!head) return;
  const float sign = FacingSign();
  const engine::Vector3 headPosition = head->Position();
  float x = headPosition.x;
  // Shifts the blood behind the zombie: with the head at x = 3 it lands at 2.75 when facing right
  // and 3.25 when facing left.
  if (playsSecondDeath_) x -= HEAD_BLOOD_SHIFT * sign;
  EnemyEffects::SpawnEffect("HeadBlood", {x, headPosition.y - HEAD_BLOOD_DROP, 0.f}, sign, {-90.f, 0.f, 0.f},
                            body);
}

void ZombieController::PushBack() {
  // The negative sign pushes against the facing: a right-facing zombie gets an impulse of -4 at
  // the default dieForceX.
  if (rigidBody) rigidBody->AddForce({-dieForceX * FacingSign(), 0.f}, engine::ForceMode2D::IMPULSE);
}

void ZombieController::ExplosionImpact() {
  if (rigidBody) {
    rigidBody->AddForce({-explosionForceX * FacingSign(), explosionForceY}, engine::ForceMode2D::IMPULSE);
  }
}

void ZombieController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Only the tagged ground ends the descent; the next Update then starts the walk. The isFalling
  // test keeps later ground contacts from repeating these steps.
  if (collision.gameObject && collision.gameObject->CompareTag(GROUND_TAG) && isFalling) {
    isFalling = false;
    SetBool("isFalling", false);
    if (rigidBody) rigidBody->SetGravityScale(1.f);
    if (parachute) parachute->SetActive(false);
  }
  // A blast hides the shadow while it throws the zombie up; a corpse keeps it hidden when it lands.
  if (shadow && !isDead) shadow->SetActive(true);
}
