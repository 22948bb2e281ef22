#pragma once
// What an autoplayed run came to: the level's outcome, what it earned, and how long it took.

#include <string>

struct AutoplayResult {
  int level = 0;       // map level played; 0 when no level was reached
  bool ended = false;  // the level was won, or lost with no revive left
  bool won = false;
  int stars = 0;  // of the win; 0 for a loss
  int coins = 0;  // gained in the level (pick-ups, rewards, the prize wheel)
  int brains = 0;
  float exp = 0.f;  // experience gained, across level-ups
  double gameSeconds = 0.0;
  long long frames = 0;
  double wallSeconds = 0.0;

  // One line of JSON with the keys level, won, stars, coins, brains, exp, game_seconds, frames and
  // wall_seconds.
  std::string ToJson() const;
};
