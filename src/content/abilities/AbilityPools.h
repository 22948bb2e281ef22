#pragma once
// The pools of the abilities: the equipment pooler's grenade, mine and SUV, and the explosions that
// the effect pooler keeps, all from templates/abilities.json. A malformed file throws
// std::runtime_error naming the file and the key.
//
//   content::AddAbilities(scene, effectPooler);  // after the stickman and the ground are built

#include <vector>

#include "content/abilities/AbilityDefs.h"
#include "pools/Pool.h"

namespace engine {
class Scene;
}

class EffectPooler;
class EquipmentPooler;

namespace content {

std::vector<Pool> LoadEquipmentPools(const AbilitiesDef& def);
std::vector<Pool> LoadExplosionPools(const AbilitiesDef& def);

// Everything a level needs for its abilities: the equipment pooler (named after its class), the
// explosions in the effect pooler's list (before its start), and the physics layers that let the
// abilities' solid parts meet the ground and the enemies but pass through the stickman (the
// object tagged "Player", which must be on a layer of his own) and one another.
EquipmentPooler* AddAbilities(engine::Scene& scene, EffectPooler* effects);

}  // namespace content
