#pragma once
// The striking collider of a zombie or the boss (an arm, a club, talons): hurts the stickman when it
// comes to overlap him. The attack animation switches and moves it, so it has no cool-down of its own.

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tables/Tags.h"

namespace engine {
class Collider2D;
}  // namespace engine

class StickmanController;

class ZombieWeaponController final : public engine::Behaviour {
 public:
  static constexpr const char* PLAYER_TAG = Tags::PLAYER;

  bool isBody = false;  // a body collider that touches without hurting
  float damage = 10.f;  // configured per touch; the scaled value from the start on

  void Awake() override { touching_.reserve(2); }
  void Start() override { LoadDamage(); }
  // Physics callbacks: they hurt and spawn from pools, never build objects.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnDisable() override { touching_.clear(); }

  // damage × the level's difficulty, to the nearest whole number.
  void LoadDamage();

 private:
  // Stickmen this weapon overlaps, with how many of their colliders: one strike hurts once, however
  // many of his colliders it meets.
  std::vector<std::pair<const StickmanController*, int>> touching_;
};
