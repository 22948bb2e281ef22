#pragma once
// The boss of the boss levels: a big horned brute that chases the stickman on foot and strikes at
// close range, takes every hit through TakeDamage (explosions without a cool-down), and dies in one
// way, showering boss gold.

#include "enemies/WalkerStats.h"
#include "enemies/WalkingEnemy.h"
#include "engine/core/Math.h"
#include "tables/DAMAGE_TYPE.h"

class EvilHornController final : public WalkingEnemy {
 public:
  static constexpr float MAX_EXP = 50.f;
  static constexpr const char* GOLD_TAG = "BossGold";

  // Template values (a boss built without them has 1000 health).
  EvilHornStats stats{{.health = 1000.f}};

  const WalkerStats& Stats() const override { return stats; }
  void Start() override { Init(); }
  void Update() override;

  void Init();
  // The same entry point as a zombie's; every hit counts, explosions included.
  void TakeDamage(float damage, DAMAGE_TYPE type, engine::Vector3 hitPosition) override;
  void MakeDead();
  void SpawnCoin();
};
