#pragma once
// The pools of what the level's enemies and companions leave about: the collectable pooler of coins,
// brains and supply items (collectables/drops.json), and the companions' effects that the effect
// pooler keeps (collectables/companions.json: the egg's halves, the firework rocket and its bursts).
// A malformed file throws std::runtime_error naming the file, the entry and the key.

#include <vector>

#include "pools/Pool.h"

namespace engine {
class Scene;
}

class CollectablePooler;
class EffectPooler;

namespace content {

std::vector<Pool> LoadCollectablePools();
std::vector<Pool> LoadCompanionEffectPools();

// Builds the scene's "CollectablePooler" with every drop, hands the effect pooler the companions'
// effects (in place of its entries of the same tags), lets the drops' bodies meet the ground's layer
// only and their pick-up triggers the stickman's only. Call it after the ground (tag "TrainGround")
// is built; problems are logged as warnings.
CollectablePooler* AddCollectablePools(engine::Scene& scene, EffectPooler* effects);

}  // namespace content
