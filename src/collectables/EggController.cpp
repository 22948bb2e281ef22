/*
 * Draws a number, maps it to a pool tag and spawns that item where the egg stands.
 */
#include "collectables/EggController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "pools/CollectablePooler.h"

std::string_view EggController::SupplyItemOf(float r) {
  // The bounds are tested in rising order: 0.5 fails the first two and gives MedKit.
  if (r <= 0.2f) return "PotOfGold";
  if (r <= 0.4f) return "Wings";
  if (r <= 0.6f) return "MedKit";
  if (r <= 0.8f) return "Antidote";
  return "StimPack";
}

void EggController::SpawnSupplyItem() {
  const std::string_view item = SupplyItemOf(GetRandom().Value());
  if (CollectablePooler* pooler = CollectablePooler::Instance) {
    pooler->SpawnFromPool(item, transform->Position(), {}, 1.f);
  }
}
