/*
 * Each frame the gun either lies over the machine's animated one or turns along the joystick and
 * fires. Follow also ends a running shot, while AimAndShoot sets the pose first and then starts or
 * ends shots by the clock. isShooting spans one shot and blocks the next until it is cleared.
 */
#include "player/MachineGunController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"
#include "player/GunAim.h"
#include "player/StickmanController.h"
#include "pools/BulletPooler.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"

void MachineGunController::Awake() {
  if (!animator) animator = gameObject->GetComponent<engine::Animator>();
}

void MachineGunController::Update() {
  const bool dead = StickmanController::Instance && StickmanController::Instance->isDead;
  const engine::Vector2 stick =
      joyStick ? engine::Vector2{joyStick->Horizontal(), joyStick->Vertical()} : engine::Vector2{};
  // A missing joystick reads as zero and so counts as rest.
  if (dead || GunAim::InDeadZone(stick)) {
    Follow();
  } else {
    AimAndShoot(stick);
  }
}

void MachineGunController::Follow() {
  isShooting = false;
  if (animator) animator->SetBool("isShooting", false);
  if (muzzleFlash) muzzleFlash->SetActive(false);
  if (!originalGun) return;
  transform->SetPosition(originalGun->Position());
  transform->SetEulerAngles({0.f, 0.f, GunAim::SeenAngle(*originalGun)});
  // A negative x scale at the root means facing left; the copied x scale is negated to mirror this
  // gun too.
  const bool facingLeft = originalGun->Root()->LocalScale().x < 0.f;
  const engine::Vector3 scale = transform->LocalScale();
  const float x = originalGun->LocalScale().x;
  transform->SetLocalScale({facingLeft ? -x : x, scale.y, scale.z});
}

void MachineGunController::AimAndShoot(engine::Vector2 stick) {
  if (originalGun) transform->SetPosition(originalGun->Position());
  const float angle = GunAim::AngleFromRight(stick);
  const GunAim::Pose pose = GunAim::PoseFor(stick, angle);
  transform->SetLocalScale({pose.scaleX, 1.f, 1.f});
  transform->SetEulerAngles({0.f, 0.f, pose.rotation});

  const float now = static_cast<float>(GetTime().time);
  // Tested before the end of a shot below, so the frame that ends one cannot start another: at 60
  // frames a second a 0.133 s shot ends on the eighth frame and the next starts on the ninth.
  if (now >= shootTime && now >= coolDownTime && !isShooting) {
    isShooting = true;
    if (animator) animator->SetBool("isShooting", true);
    if (muzzleFlash) muzzleFlash->SetActive(true);
    shootTime = now;
    coolDownTime = now + coolDownDuration;
    // Read after the pose is set, so the bullet leaves from the turned muzzle.
    const engine::Vector3 muzzle = bulletPos ? bulletPos->Position() : transform->Position();
    if (BulletPooler::Instance) {
      // The pose relies on mirroring, which a bullet lacks, hence the full heading: a stick held
      // straight left poses the gun at 0 degrees mirrored, but the bullet flies at 180.
      BulletPooler::Instance->SpawnFromPool(bulletType, muzzle, {0.f, 0.f, GunAim::Heading(stick, angle)},
                                            1.f, nullptr);
    }
    if (isSFXPlayed && SoundManager::Instance)
      SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_LAZER_SHOT);
  }
  if (now >= shootTime + shootDuration && isShooting) {
    isShooting = false;
    if (animator) animator->SetBool("isShooting", false);
    if (muzzleFlash) muzzleFlash->SetActive(false);
  }
}
