/*
 * Starts the stickman and passes each frame and collision on to the parts that do the work. Init
 * first resets the parts that carry passing state, then loads the saved record into them. Update
 * is split by isDead: alive, he walks, regenerates and has his machine form checked; dead, he
 * waits for the revive key.
 */
#include "player/StickmanController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "level/LevelManager.h"
#include "scenery/CanvasWorld.h"
#include "state/GameInfoManager.h"
#include "tables/Tags.h"

void StickmanController::Init() {
  worldCanvas = CanvasWorld::Instance ? CanvasWorld::Instance->transform : nullptr;
  wings_.Reset();
  machine_.Reset();
  damageBoost_.Reset();
  suvRide_.Reset();
  movement_.Reset();
  vitals_.Reset();

  // Without the record the resets above still hold, but the loading, the speed update and the
  // wearables are skipped.
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) {
    GetLog().Error("StickmanController: no GameInfoManager in the scene; the stickman keeps his defaults");
    return;
  }
  experience_.Load(*info);
  wallet_.Load(*info);
  // IsHome is also true without a LevelManager, so the pointer needs its own check.
  if (IsHome() && LevelManager::Instance) LevelManager::Instance->HandleReceiveDailyMinerCoin();
  vitals_.Load(*info);
  wallet_.LoadBonus(*info);
  experience_.LoadBonus(*info);
  movement_.UpdateSpeed();

  wearables_.LoadHelmet();
  wearables_.LoadArmor();
  wearables_.LoadBackpack();
}

void StickmanController::Update() {
  // Stands before the death check, so it goes on while he is dead.
  movement_.FollowFall();
  if (isDead) {
    if (GetEngine().input.GetKeyDown(engine::Key::E)) {
      // In a level the loss ends with him, lost panel and all.
      if (LevelManager::Instance && LevelManager::Instance->level != 0) {
        LevelManager::Instance->ReviveByKey();
      } else {
        Revive();
      }
    }
    return;
  }
  // During the ride the movement keys drive the SUV; regeneration and the machine check continue.
  if (!isUsingSUV) movement_.Walk();
  vitals_.Regenerate();
  machine_.CheckResetMachine();
}

void StickmanController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag(Tags::TRAIN_GROUND)) {
    movement_.Land();
  } else if (other->CompareTag(Tags::BALL)) {
    movement_.KickBall(collision);
  }
}

void StickmanController::Revive() {
  movement_.StandUp();
  vitals_.Revive();
  machine_.DropForRevive();
}

bool StickmanController::IsHome() const {
  return !LevelManager::Instance || LevelManager::Instance->level == 0;
}
