#include "state/GameInfo.h"

#include <utility>

bool GameInfo::HasKeptItems() const {
  return !keptItems.empty() || !keptGunSlots[0].empty() || !keptGunSlots[1].empty();
}

GameInfo GameInfo::AsWritten() const {
  GameInfo written = *this;
  written.inventoryItems.insert(written.inventoryItems.end(), keptItems.begin(), keptItems.end());
  for (std::size_t slot = 0; slot < keptGunSlots.size(); ++slot) {
    if (written.equippedGuns[slot].empty()) written.equippedGuns[slot] = keptGunSlots[slot];
  }
  written.keptItems.clear();
  written.keptGunSlots = {};
  return written;
}
