#pragma once
// The tuned values that the enemies' behaviours read, as their kind's data gives them (before the
// level's difficulty). The behaviour keeps them as they came; what changes in play (its health, its
// experience once scaled, a parachutist's descent) is its own state. The data's reader holds the
// defaults and the limits of every value.

struct WalkerStats {
  float health = 0.f;              // before the difficulty
  float speed = 0.f;               // units per second
  float attackDistance = 0.f;      // horizontal distance at which it stops and strikes
  float waitAttackDuration = 0.f;  // pause after a strike, seconds
  float exp = 0.f;                 // before the difficulty
};

struct ZombieStats : WalkerStats {
  float fallSpeed = 0.f;   // on its parachute, units per second
  bool isFalling = false;  // starts by drifting down on its parachute
  bool isFlyingUpDown = false;
  float flySpeed = 0.f;  // bobbing, units per second
};

struct EvilHornStats : WalkerStats {
  float numberOfGold = 0.f;  // "BossGold" coins dropped; a fraction counts as the next whole coin
};
