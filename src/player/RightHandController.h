#pragma once
// The stickman's gun arm: aims by the aiming joystick, fires at the gun's cadence, counts the
// magazine, reloads, throws out shells and shows the picture of the gun in hand.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Joystick;
class Slider;
class Text;
class Transform;
}  // namespace engine

class RightHandController final : public engine::Behaviour,
                                  public engine::SceneInstance<RightHandController> {
 public:
  // The arm's children are named this prefix and the gun's name; the aiming mark is "Aim".
  static constexpr const char* HAND_PREFIX = "right hand - ";
  static constexpr const char* AIM_NAME = "Aim";
  // Seconds of power shots after SetUsePower.
  static constexpr float POWER_DURATION = 15.f;

  // Scene data.
  engine::Transform* originalRightHand = nullptr;  // the body's animated arm, copied when not aiming
  engine::GameObject* head = nullptr;              // the face, seen from the front
  engine::GameObject* backHead = nullptr;          // the head seen from behind (aiming backwards)
  engine::GameObject* aim = nullptr;               // the aiming mark, the arm's child "Aim"
  engine::Transform* shootPos = nullptr;           // where the arm is held while aiming
  engine::Joystick* joyStick = nullptr;
  engine::Text* textCurrentBullets = nullptr;      // "{0}/{1}": bullets left, magazine size
  engine::GameObject* reloadBackground = nullptr;  // shown while reloading
  engine::Image* reloadBar = nullptr;              // filled as the reload goes on
  engine::Button* btnReload = nullptr;
  engine::Slider* sliderAim = nullptr;  // distance of the aiming mark; 0 hides it

  // The gun in hand, found under the arm by LoadCurrentGun.
  engine::GameObject* currentRightHand = nullptr;
  engine::Animator* animator = nullptr;  // of currentRightHand; bool "isShooting"
  engine::GameObject* currentGun = nullptr;
  engine::GameObject* muzzleFlash = nullptr;
  engine::Transform* bulletPos = nullptr;  // the muzzle point

  bool isShooting = false;
  float shootTime = 0.f;  // game time of the last shot
  float shootDuration = 0.f;
  float coolDownTime = 0.f;  // earliest game time of the next shot
  float coolDownDuration = 0.f;
  bool isReloading = false;
  float reloadDuration = 0.f;
  float reloadTime = 0.f;  // game time the reload began
  int clipCount = 0;
  int remainingBulletCount = 0;
  std::string bulletType;
  std::string shellType;
  bool isUsingPower = false;  // shots take the power bullet
  float minAimPosX = 1.5f;    // distance of the aiming mark at slider 0 ...
  float maxAimPosX = 6.f;     // ... and at slider 1

  void Awake() override;
  void Start() override { Init(); }
  void Update() override;
  void FixedUpdate() override;

  void Init();
  // The reload button: only with a partial magazine and no reload under way.
  void Reload();
  // The switch-gun button.
  void SwitchGun();
  // The stickman boards and leaves the SUV.
  void SwitchToSUV();
  void SwitchToLastUsedGun();
  // Shows the arm of the current gun and takes its numbers; restarts a reload of an empty magazine.
  void LoadCurrentGun();
  // Keeps the damage-boost effect at the new muzzle.
  void ChangeElectricAirPos();
  void SetUsePower();
  void ResetPower() { isUsingPower = false; }
  bool GetUserPower() const { return isUsingPower; }
  // Bound to the aim-distance slider.
  void OnSliderAimChange(const engine::Slider& slider);
  engine::Transform* getCurrentShootPos() const { return bulletPos; }

 private:
  float Now() const;
  void FollowBody();
  void AimAndShoot(engine::Vector2 stick);
  void Shoot(engine::Vector2 stick, float angle);
  void StartReload(bool withSound);
  void EndShot();
  void ShowMagazine();
  void SetReloadInteractable(bool interactable);
  void PlaySound(std::string_view name) const;
  void ChangeGun();

  std::string gunName_;  // of the gun in hand, for its shot sound
};
