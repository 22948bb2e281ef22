#include "collectables/EggController.h"

void EggController::SpawnSupplyItem() {
  // The item itself is thrown out by the supply pig's drops.
}
