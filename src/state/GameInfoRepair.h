#pragma once
// Mends a record that reads cleanly but would crash the game later, entry by entry, keeping what is right.

#include "engine/core/Log.h"
#include "state/GameInfo.h"

class GameInfoRepair {
 public:
  // Adds missing map keys with their defaults, pads levelStars to MAX_MAP_LEVEL with zeros, brings every
  // level (map, player, skills, abilities, gym, mine, items) into the range the game gives it, sets items
  // whose name their kind's catalogue does not have aside into keptItems (and the gun slots naming them into
  // keptGunSlots), empties gun slots that name no owned gun, and gives a record without any known gun the
  // default gun. Logs one warning per mended entry and returns how many there were.
  static int Repair(GameInfo& gameInfo, engine::Log& log);
};
