#include "player/PowerArmsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "player/StickmanController.h"
#include "pools/BulletPooler.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"

void PowerArmsController::Start() {
  shootTime = 0.f;
  shootDuration = 0.15f;
  sfxTime = 0.f;
  sfxDuration = 0.7f;
}

void PowerArmsController::Update() {
  if (!isActivate) return;
  const float now = static_cast<float>(GetTime().time);
  if (now >= shootTime) {
    shootTime = now + shootDuration;
    FireVolley();
  }
  if (now >= sfxTime) {
    sfxTime = now + sfxDuration;
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_POWER_GUN);
  }
}

void PowerArmsController::FireVolley() {
  // Angles about the view axis as the transforms keep them: a mirrored stickman's arms keep the
  // angles they have facing right, so the turn by 180 degrees swaps with the facing.
  const StickmanController* stickman = StickmanController::Instance;
  const bool facingRight = !stickman || stickman->transform->LocalScale().x >= 0.f;
  BulletPooler* pool = BulletPooler::Instance;
  if (!pool) return;
  if (leftGunShootPos) {
    const float l = leftGunShootPos->WorldAngleZ();
    pool->SpawnFromPool(POWER_BULLET, leftGunShootPos->Position(), {0.f, 0.f, facingRight ? l : l + 180.f},
                        1.f, nullptr);
  }
  if (rightGunShootPos) {
    const float r = rightGunShootPos->WorldAngleZ();
    pool->SpawnFromPool(POWER_BULLET, rightGunShootPos->Position(), {0.f, 0.f, facingRight ? r + 180.f : r},
                        1.f, nullptr);
  }
}
