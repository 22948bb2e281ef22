#pragma once
// Mends a record that reads cleanly but would crash the game later, entry by entry, keeping what is right.

#include "engine/core/Log.h"
#include "state/GameInfo.h"

class GameInfoRepair {
 public:
  // Adds missing map keys with their defaults, pads levelStars to MAX_MAP_LEVEL with zeros, brings mapLevel
  // into 1..MAX_MAP_LEVEL and level into 1..MAX_LEVEL, drops items whose name their kind's catalogue does not
  // have, empties gun slots that name no owned gun, and gives a record without any gun the default gun in
  // slot 1. Logs one warning per mended entry and returns how many there were.
  static int Repair(GameInfo& gameInfo, engine::Log& log);
};
