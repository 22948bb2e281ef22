#pragma once
// The muscular power arms: while active they fire a power bullet from each arm every 0.15 s on
// their own, one forward and one backward.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Transform;
}  // namespace engine

class PowerArmsController final : public engine::Behaviour,
                                  public engine::SceneInstance<PowerArmsController> {
 public:
  static constexpr const char* POWER_BULLET = "power bullet";

  // Scene data: the muzzle points of the two arms.
  engine::Transform* leftGunShootPos = nullptr;
  engine::Transform* rightGunShootPos = nullptr;

  bool isActivate = false;
  float shootTime = 0.f;  // game time of the next volley
  float shootDuration = 0.15f;
  float sfxTime = 0.f;  // earliest game time the shot sound plays again
  float sfxDuration = 0.7f;

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  void Update() override;

  void setActivate(bool value) { isActivate = value; }

 private:
  void FireVolley();
};
