#pragma once
// One of the war machine's two guns: rests with the machine's animated gun, or aims along the
// aiming joystick and fires machine bullets without magazine or reload.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Joystick;
class Transform;
}  // namespace engine

class MachineGunController final : public engine::Behaviour {
 public:
  // Scene data.
  engine::Transform* originalGun = nullptr;  // the machine's animated gun, copied while at rest
  engine::Joystick* joyStick = nullptr;      // the same joystick as the gun arm's
  engine::GameObject* muzzleFlash = nullptr;
  engine::Transform* bulletPos = nullptr;  // the muzzle point
  bool isSFXPlayed = false;                // this gun plays the shot sound (one of the two does)

  engine::Animator* animator = nullptr;  // bool "isShooting"
  bool isShooting = false;
  float shootTime = 0.f;
  float shootDuration = 0.133f;
  float coolDownTime = 0.f;
  float coolDownDuration = 0.f;
  std::string bulletType = "machine bullet";

  void Awake() override;
  void Update() override;

 private:
  void Follow();
  void AimAndShoot(engine::Vector2 stick);
};
