/*
 * Runs the stickman's gun arm, which each frame either copies the body's animated arm or turns to
 * the aiming joystick and fires. Update makes that choice, while FixedUpdate runs the reload,
 * during which aiming and firing are off. Shots spend remainingBulletCount, and the one that
 * empties the magazine starts the reload that fills it again. The gun's objects and numbers come
 * from GunsManager through LoadCurrentGun, so a switch must change the gun there first and load
 * afterwards.
 */
#include "player/RightHandController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "player/GunAim.h"
#include "player/GunsManager.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "pools/BulletPooler.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

namespace {

constexpr const char* POWER_BULLET = "power bullet";

// A scene without a LevelManager counts the same as level 0: no level is being played.
bool PlayingALevel() { return LevelManager::Instance && LevelManager::Instance->level != 0; }

// The sound of a shot by the gun's name; the SUV's gun fires silently.
std::string_view ShotSound(std::string_view gunName) {
  if (gunName == "gun1") return SoundConstant::SFX_GUNSHOT;
  if (gunName == "gun2") return SoundConstant::SFX_REVOLVER;
  if (gunName == "gun3") return SoundConstant::SFX_AK_47;
  if (gunName == "gun4") return SoundConstant::SFX_SHOTGUN;
  if (gunName == "gun5") return SoundConstant::SFX_MACHINE_GUN;
  // Any other name gives an empty view, which Shoot takes as no sound to play.
  return {};
}

using null_safe::SetActive;

}  // namespace

void RightHandController::Awake() {
  RegisterInstance(this);
  if (sliderAim) sliderAim->onValueChanged.AddListener([this](float) { OnSliderAimChange(*sliderAim); });
}

void RightHandController::Init() {
  LoadCurrentGun();
  isShooting = false;
  isReloading = false;
  isUsingPower = false;
  shootTime = 0.f;
  coolDownTime = 0.f;
  reloadTime = 0.f;
  minAimPosX = 1.5f;
  maxAimPosX = 6.f;
  // The stored value is set without notifying and the handler is then called by hand, so the mark
  // is placed once even if the value did not change. The handler reads minAimPosX and maxAimPosX,
  // so they must be set before this.
  if (sliderAim) {
    if (GameInfoManager::Instance) sliderAim->SetValueWithoutNotify(GameInfoManager::Instance->aimValue);
    OnSliderAimChange(*sliderAim);
  }
}

float RightHandController::Now() const { return static_cast<float>(GetTime().time); }

void RightHandController::Update() {
  const bool dead = StickmanController::Instance && StickmanController::Instance->isDead;
  const engine::Vector2 stick =
      joyStick ? engine::Vector2{joyStick->Horizontal(), joyStick->Vertical()} : engine::Vector2{};
  // There is no separate trigger: a stick outside the dead zone both aims and fires. Death and a
  // reload override the stick and send the arm back to the body's pose.
  if (dead || GunAim::InDeadZone(stick) || isReloading) {
    FollowBody();
  } else {
    AimAndShoot(stick);
  }
}

void RightHandController::FixedUpdate() {
  if (!isReloading) return;
  // The elapsed share of the reload: begun at 10 s with a duration of 2 s, it is 0.5 at 11 s. A
  // duration of zero counts as finished at once, which also avoids dividing by zero.
  const float fill = reloadDuration > 0.f ? (Now() - reloadTime) / reloadDuration : 1.f;
  if (reloadBar) reloadBar->SetFillAmount(fill);
  if (fill < 1.f) return;
  isReloading = false;
  // The refill ignores what was left: 2 of 6 becomes 6 of 6.
  remainingBulletCount = clipCount;
  ShowMagazine();
  SetActive(reloadBackground, false);
  SetReloadInteractable(false);
}

void RightHandController::FollowBody() {
  SetActive(aim, false);
  SetActive(head, true);
  SetActive(backHead, false);
  // The time-out in AimAndShoot does not run on this path, so a shot still showing is ended here.
  // coolDownTime is left alone, so letting go of the stick does not shorten the wait for the next
  // shot.
  EndShot();
  if (!originalRightHand) return;
  transform->SetPosition(originalRightHand->Position());
  // The arm is not under the body's mirror, so it takes the angle the body's arm is seen at.
  transform->SetEulerAngles({0.f, 0.f, GunAim::SeenAngle(*originalRightHand)});
  // The body is mirrored by a negative x scale on its root. The sign is carried over by hand to
  // the arm's own scale.
  const bool facingLeft = originalRightHand->Root()->LocalScale().x < 0.f;
  const engine::Vector3 scale = transform->LocalScale();
  const float x = originalRightHand->LocalScale().x;
  transform->SetLocalScale({facingLeft ? -x : x, scale.y, scale.z});
}

void RightHandController::AimAndShoot(engine::Vector2 stick) {
  SetActive(aim, sliderAim ? sliderAim->Value() > 0.f : true);
  if (shootPos) transform->SetPosition(shootPos->Position());

  // The pose gives the arm its mirroring and rotation; the unposed angle is passed on to Shoot,
  // which works out the bullet's heading from it.
  const float angle = GunAim::AngleFromRight(stick);
  const GunAim::Pose pose = GunAim::PoseFor(stick, angle);
  transform->SetLocalScale({pose.scaleX, 1.f, 1.f});
  transform->SetEulerAngles({0.f, 0.f, pose.rotation});

  // Aiming behind the stickman shows the back of his head.
  const engine::GameObject* body = nullptr;
  // In the SUV the car's facing counts, not the stickman's own.
  if (StickmanController* stickman = StickmanController::Instance) {
    body = stickman->isUsingSUV && stickman->suv ? stickman->suv : stickman->gameObject;
  }
  const bool facingRight = !body || body->transform->LocalScale().x >= 0.f;
  // Facing left with stick.x at -0.5 is forward and shows the face; at 0.5 it shows the back of
  // the head. A stick straight up, x 0, is forward only when facing right.
  const bool lookingForward = facingRight ? stick.x >= 0.f : stick.x < 0.f;
  SetActive(head, lookingForward);
  SetActive(backHead, !lookingForward);

  const float now = Now();
  // The cool-down sets the cadence: with 0.2 s, a shot at 10 s allows the next from 10.2 s.
  // isShooting must also have been cleared, so a longer shootDuration holds the next shot back.
  if (now >= shootTime && now >= coolDownTime && !isShooting) {
    isShooting = true;
    if (animator) animator->SetBool("isShooting", true);
    SetActive(muzzleFlash, true);
    shootTime = now;
    coolDownTime = now + coolDownDuration;
    Shoot(stick, angle);
  }
  // Checked after the firing test, so a shot ended here can be followed by the next one in a later
  // frame at the earliest.
  if (now >= shootTime + shootDuration && isShooting) EndShot();
}

// FollowBody calls this every frame, mostly with no shot under way, so it must stay harmless to
// repeat.
void RightHandController::EndShot() {
  isShooting = false;
  if (animator) animator->SetBool("isShooting", false);
  SetActive(muzzleFlash, false);
}

void RightHandController::Shoot(engine::Vector2 stick, float angle) {
  const float heading = GunAim::Heading(stick, angle);
  // A gun without a muzzle point fires from the arm's own position.
  const engine::Vector3 muzzle = bulletPos ? bulletPos->Position() : transform->Position();
  if (BulletPooler* pool = BulletPooler::Instance) {
    // Power changes only the bullet: the shell, the magazine and the cadence stay those of the
    // gun.
    pool->SpawnFromPool(isUsingPower ? POWER_BULLET : bulletType, muzzle, {0.f, 0.f, heading}, 1.f, nullptr);
    pool->SpawnFromPool(shellType, muzzle, {}, 1.f, nullptr);
  }
  --remainingBulletCount;
  ShowMagazine();
  SetReloadInteractable(true);
  // The reload begins in the same call as the last shot, so from the next Update the arm follows
  // the body.
  if (remainingBulletCount <= 0) StartReload(true);
  const std::string_view sound = ShotSound(gunName_);
  if (!sound.empty()) PlaySound(sound);
}

void RightHandController::Reload() {
  // A second press during a reload would set reloadTime anew and start the wait over; a full
  // magazine has nothing to gain.
  if (isReloading || remainingBulletCount >= clipCount) return;
  StartReload(true);
}

void RightHandController::StartReload(bool withSound) {
  isReloading = true;
  reloadTime = Now();
  SetActive(reloadBackground, true);
  if (withSound) PlaySound(SoundConstant::SFX_RELOAD);
}

void RightHandController::SwitchGun() {
  ChangeGun();
  // The bullets left are handed over before LoadCurrentGun overwrites remainingBulletCount with
  // the next gun's number.
  if (GunsManager::Instance) GunsManager::Instance->SwitchGun(remainingBulletCount);
  LoadCurrentGun();
  ChangeElectricAirPos();
}

void RightHandController::SwitchToSUV() {
  ChangeGun();
  if (GunsManager::Instance) GunsManager::Instance->SwitchToSUV(remainingBulletCount);
  LoadCurrentGun();
  ChangeElectricAirPos();
}

void RightHandController::SwitchToLastUsedGun() {
  ChangeGun();
  if (GunsManager::Instance) GunsManager::Instance->SwitchToLastUsedGun();
  LoadCurrentGun();
  // Must follow LoadCurrentGun, which finds the new bulletPos.
  ChangeElectricAirPos();
}

void RightHandController::ChangeGun() {
  // A reload under way is dropped; the magazine keeps what it had.
  isReloading = false;
  SetActive(reloadBackground, false);
}

void RightHandController::LoadCurrentGun() {
  for (engine::Transform* child : transform->Children()) {
    // The mark stays out of this because the slider and the aiming code decide when it shows.
    if (child->gameObject->name != AIM_NAME) child->gameObject->SetActive(false);
  }
  if (!GunsManager::Instance) {
    GetLog().Warning("RightHandController: no GunsManager in the scene; the arm holds nothing");
    return;
  }
  const GunsManager::GunInfo info = GunsManager::Instance->GetCurrentGun();
  gunName_ = info.gunName;
  currentRightHand = gameObject->FindChild(HAND_PREFIX + info.gunName);
  // Cleared first so that a hand lacking one of these parts does not keep the previous gun's.
  animator = nullptr;
  currentGun = nullptr;
  muzzleFlash = nullptr;
  bulletPos = nullptr;
  if (currentRightHand) {
    currentRightHand->SetActive(true);
    animator = currentRightHand->GetComponent<engine::Animator>();
    engine::Transform* hand = currentRightHand->transform;
    // Parts are found by order, not by name: the hand's first child is the gun, whose first child
    // is the flash and second the muzzle point. Reordering them in the scene breaks this.
    if (hand->ChildCount() > 0) {
      engine::Transform* gun = hand->GetChild(0);
      currentGun = gun->gameObject;
      if (gun->ChildCount() > 0) muzzleFlash = gun->GetChild(0)->gameObject;
      if (gun->ChildCount() > 1) bulletPos = gun->GetChild(1);
    }
  } else {
    GetLog().Warning("RightHandController: the arm has no child \"" + std::string(HAND_PREFIX) +
                     info.gunName + "\"");
  }
  shootDuration = info.shootDuration;
  coolDownDuration = info.coolDownDuration;
  reloadDuration = info.reloadDuration;
  clipCount = info.clipCount;
  remainingBulletCount = info.remainingBulletCount;
  bulletType = info.bulletType;
  shellType = info.shellType;
  if (PlayingALevel()) SetReloadInteractable(remainingBulletCount < clipCount);
  ShowMagazine();
  // A gun put away empty, or in mid-reload with nothing left, starts its reload from the beginning
  // here, without the sound.
  if (remainingBulletCount <= 0) StartReload(false);
}

void RightHandController::ChangeElectricAirPos() {
  if (StickmanController::Instance) StickmanController::Instance->SetElectricAirPos();
}

void RightHandController::SetUsePower() {
  isUsingPower = true;
  Invoke(&RightHandController::ResetPower, POWER_DURATION, "ResetPower");
}

void RightHandController::OnSliderAimChange(const engine::Slider& slider) {
  const float value = slider.Value();
  if (PlayingALevel() && aim) {
    // Slider 0.5 puts the mark at 1.5 + 4.5 * 0.5 = 3.75 along the arm.
    aim->transform->SetLocalPosition({minAimPosX + (maxAimPosX - minAimPosX) * value, 0.37f, 0.f});
    aim->SetActive(value > 0.f);
  }
  // Stored outside a level too, where the mark itself is left untouched; Init reads it back.
  if (GameInfoManager::Instance) GameInfoManager::Instance->aimValue = value;
}

void RightHandController::ShowMagazine() {
  if (textCurrentBullets)
    textCurrentBullets->text = engine::TextFormat::Format("{0}/{1}", remainingBulletCount, clipCount);
}

void RightHandController::SetReloadInteractable(bool interactable) {
  if (btnReload) btnReload->SetInteractable(interactable);
}

void RightHandController::PlaySound(std::string_view name) const {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}
