#pragma once
// A coin drop: the small and big bronze, silver and gold coins of the zombies, the boss's gold and
// the egg's pot of gold. Thrown out when spawned, collectable once it has landed, worth more on a
// harder level.

#include <string>

#include "collectables/FlyingDrop.h"
#include "pools/IPooledObject.h"

class CoinController final : public FlyingDrop, public IPooledObject {
 public:
  // The throw of a coin: sideways either way, and up.
  static constexpr float MIN_FORCE_X = 1.5f;
  static constexpr float MAX_FORCE_X = 3.f;
  static constexpr float MIN_FORCE_Y = 2.5f;
  static constexpr float MAX_FORCE_Y = 4.f;
  // The wider throw of the boss's gold.
  static constexpr float BOSS_FORCE_X = 5.f;
  static constexpr float BOSS_MIN_FORCE_Y = 2.5f;
  static constexpr float BOSS_MAX_FORCE_Y = 5.5f;

  std::string coinType = "Gold";  // word in the pick-up text's pool tag: "Text" + coinType + "Coin"
  int value = 1;                  // worth before the level's difficulty
  bool applyForce = true;         // thrown out when spawned; otherwise it drops where it appears
  bool isBossGold = false;        // the boss's wider throw

  // value × the level's difficulty, rounded up.
  int GetCoinValue() const;

  void OnObjectSpawn() override;
  // The scheduled expiry of an uncollected (or still flying) coin.
  void Deactivate();
};
