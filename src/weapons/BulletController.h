#pragma once
// An ordinary bullet (hand guns, the SUV's gun, the machine form): flies straight along its own
// right axis for its lifetime, hurts the first enemy collider it enters with the player's damage
// rule, and breaks the supply egg on its way without stopping.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "pools/IPooledObject.h"
#include "tables/DAMAGE_TYPE.h"
#include "tables/Tags.h"

namespace engine {
class Collider2D;
}

class BulletController : public engine::Behaviour, public IPooledObject {
 public:
  static constexpr const char* ENEMY_TAG = Tags::ENEMY;
  static constexpr const char* EGG_TAG = Tags::EGG;
  static constexpr const char* HEAD_NAME = "head";  // colliders of this name take head shots
  // Extra head-shot share of a shotgun pellet.
  static constexpr float SHOTGUN_HEADSHOT_BONUS = 0.15f;
  // A machine bullet does the player's damage divided by this, rounded up.
  static constexpr float MACHINE_DAMAGE_DIVISOR = 3.5f;

  // Template data.
  float speed = 20.f;         // world units per second
  float aliveDuration = 2.f;  // seconds from launch to put-away
  bool isMachineBullet = false;
  bool isShotgunBullet = false;

  // Launch: the put-away is scheduled.
  void OnObjectSpawn() override;
  // Flight: speed × frame time along the bullet's own right axis.
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // The shot's damage before its kind (head shot, critical) is applied.
  virtual float GetDamage() const;
  void Deactivate();

 protected:
  // The player's own damage, the gun in hand's damage and critical share, the damage boost; zero
  // for a part the scene lacks.
  static float PlayerDamage();
  static float CurrentGunDamage();
  static float CurrentGunCriticalPercent();
  static float DamageBoost();

 private:
  // The bullet is inside a zone past the view's edge: it went out of play in the step it met the
  // enemy (a step carries it further than the gap between the view's edge and a zombie beyond it).
  bool IsOutOfPlay();
  // Works out the hit's damage and kind and hands them to the zombie or boss above the collider.
  void HitEnemy(engine::Collider2D* enemy);
  void BreakEgg(engine::Collider2D* egg);

  std::vector<engine::Collider2D*> zones_;  // kept, so a hit allocates nothing after the first
};
