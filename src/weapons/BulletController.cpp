/*
 * Carries a pooled bullet from launch to put-away. The spawn schedules the end of its life, each
 * frame moves it, and the trigger callback sorts what it meets into enemies and eggs by tag. A hit
 * on an enemy starts from GetDamage, which a subclass may override, adds the bonus of one kind of
 * hit, rounds, and passes the result to the WalkingEnemy above the collider. The figures come from
 * singletons; one that is absent counts as zero.
 */
#include "weapons/BulletController.h"

#include <cmath>

#include "collectables/EggController.h"
#include "enemies/WalkingEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/GunsManager.h"
#include "player/StickmanController.h"
#include "pools/EffectPooler.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/PhysicsLayers.h"
#include "tables/StickmanConstant.h"

namespace {

constexpr float OUT_OF_PLAY_PROBE = 0.01f;  // radius of the look at the bullet's middle

void PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}
}  // namespace

void BulletController::OnObjectSpawn() { Invoke(&BulletController::Deactivate, aliveDuration, "Deactivate"); }

void BulletController::Update() {
  const engine::Vector3 heading = transform->Rotation() * engine::Vector3{1.f, 0.f, 0.f};
  // Scaled by the frame time, so the pace does not hang on the frame rate: at speed 20 a frame of
  // 0.02 s covers 0.4 units.
  transform->Translate(heading * (speed * GetTime().deltaTime));
}

void BulletController::Deactivate() { gameObject->SetActive(false); }

float BulletController::PlayerDamage() {
  return GameInfoManager::Instance ? GameInfoManager::Instance->GetCurrentDamage() : 0.f;
}

float BulletController::CurrentGunDamage() {
  return GunsManager::Instance ? GunsManager::Instance->GetCurrentGun().damage : 0.f;
}

float BulletController::CurrentGunCriticalPercent() {
  return GunsManager::Instance ? GunsManager::Instance->GetCurrentGun().criticalDamagePercent : 0.f;
}

float BulletController::DamageBoost() {
  return StickmanController::Instance ? StickmanController::Instance->damageBoost : 0.f;
}

// With a player's damage of 10, a machine bullet does ceil(10 / 3.5) = 3, and neither gun nor
// boost counts. Otherwise a gun of 5 and a boost of 0.25 give floor(15 + 3.75) = 18. Without a
// boost the sum keeps its fraction, which HitEnemy rounds later.
float BulletController::GetDamage() const {
  const float playerDamage = PlayerDamage();
  if (isMachineBullet) return std::ceil(playerDamage / MACHINE_DAMAGE_DIVISOR);
  const float damage = playerDamage + CurrentGunDamage();
  const float boost = DamageBoost();
  return boost > 0.f ? std::floor(damage + damage * boost) : damage;
}

void BulletController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->gameObject->CompareTag(ENEMY_TAG)) HitEnemy(other);
  if (other->gameObject->CompareTag(EGG_TAG)) BreakEgg(other);
}

bool BulletController::IsOutOfPlay() {
  const engine::Vector3 at = transform->Position();
  // The list outlives the call, so finds of an earlier hit must go before its emptiness can be the
  // answer.
  zones_.clear();
  GetScene().Physics().OverlapCircle({at.x, at.y}, OUT_OF_PLAY_PROBE, zones_, 1u << PhysicsLayers::CLEANERS);
  return !zones_.empty();
}

void BulletController::HitEnemy(engine::Collider2D* enemy) {
  if (IsOutOfPlay()) return;
  float damage = GetDamage();
  // Drawn before the head test, so a head shot uses up a random number too.
  const float r = GetRandom().Value();
  DAMAGE_TYPE kind = DAMAGE_TYPE::NORMAL;
  // The head wins over the roll: a hit is never both a head shot and a critical.
  if (enemy->gameObject->name == HEAD_NAME) {
    kind = DAMAGE_TYPE::HEADSHOT;
  } else if (r <= StickmanConstant::BASIC_CRITICAL_DAMAGE_CHANCE) {
    kind = DAMAGE_TYPE::CRITICAL;
  }
  if (kind == DAMAGE_TYPE::HEADSHOT) {
    float share =
        GameInfoManager::Instance ? GameInfoManager::Instance->GetCurrentHeadshotDamagePercent() : 0.f;
    if (isShotgunBullet) share += SHOTGUN_HEADSHOT_BONUS;
    // A damage of 20 with a share of 0.5 becomes 30; from a shotgun the share is 0.65 and the
    // result 33.
    damage = damage + damage * share;
  } else if (kind == DAMAGE_TYPE::CRITICAL) {
    damage = damage + damage * CurrentGunCriticalPercent();
  }
  // In the default rounding mode halves go to the even number: 12.5 gives 12, 13.5 gives 14.
  damage = static_cast<float>(std::nearbyint(static_cast<double>(damage)));
  const engine::Vector2 hit = enemy->ClosestPoint(transform->Position().XY());
  const engine::Vector3 hitPosition{hit.x, hit.y, 0.f};

  if (auto* walker = enemy->gameObject->GetComponentInParent<WalkingEnemy>()) {
    walker->TakeDamage(damage, kind, hitPosition);
    PlaySound(SoundConstant::SFX_BULLET_HIT);
  }
  // One bullet, one enemy collider, whatever was behind it.
  Deactivate();
}

void BulletController::BreakEgg(engine::Collider2D* egg) {
  engine::GameObject* eggObject = egg->gameObject;
  if (EffectPooler* effects = EffectPooler::Instance) {
    const engine::Vector3 none{};
    effects->SpawnFromPool("EggSmoke", transform->Position(), none);
    engine::Transform* shell = eggObject->transform;
    // Child 0 gives the place of the upper half and child 1 that of the lower; an egg with fewer
    // children breaks with fewer pieces.
    if (shell->ChildCount() > 0)
      effects->SpawnFromPool("BrokenUpperEgg", shell->GetChild(0)->Position(), none);
    if (shell->ChildCount() > 1)
      effects->SpawnFromPool("BrokenLowerEgg", shell->GetChild(1)->Position(), none);
  }
  if (EggController::Instance) EggController::Instance->SpawnSupplyItem();
  eggObject->SetActive(false);
  PlaySound(SoundConstant::SFX_EGG_BREAK);
}
