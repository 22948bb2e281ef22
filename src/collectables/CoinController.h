#pragma once
// A coin lying about for the stickman to pick up. For now only what the pick-up reads; the throw,
// the landing, the flight to the counter and the expiry come with the coins' own behaviour.

#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"

class CoinController : public engine::Behaviour {
 public:
  std::string coinType = "Gold";  // word in the pool tag of the pick-up text: "Text" + coinType + "Coin"
  int value = 1;                  // worth before the level's difficulty
  bool isGrounded = false;        // has touched the ground: only then can it be picked up
  bool isMoving = false;          // flying to the coin counter

  // The coin's worth, rounded up.
  int GetCoinValue() const { return static_cast<int>(std::ceil(static_cast<float>(value))); }
  bool GetIsGrounded() const { return isGrounded; }
  // Collected: starts the flight to the counter.
  void SetMove() { isMoving = true; }
};
