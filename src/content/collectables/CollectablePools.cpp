/*
 * Makes the pools of drops and of the companions' effects, and sets which physics layers the drops
 * and their pick-up triggers meet. AddCollectablePools drives it all: it fills a new pooler,
 * merges the effects into the given effect pooler, then sets the drops' layer and the pick-ups'
 * layer. Each pool entry holds a tag, a size and a build function. The art is made once while the
 * entries are listed and is shared by everything the function builds.
 */
#include "content/collectables/CollectablePools.h"

#include <memory>
#include <string>

#include "content/collectables/CompanionDefs.h"
#include "content/collectables/DropDefs.h"
#include "content/collectables/DropTemplates.h"
#include "content/collectables/FireworkTemplate.h"
#include "content/collectables/PigTemplate.h"
#include "content/stickman/StickmanDef.h"
#include "content/templates/PoolLists.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "pools/CollectablePooler.h"
#include "pools/EffectPooler.h"
#include "tables/Tags.h"

namespace content {
namespace {

// The build functions outlive this call, so they capture copies of the defs and a shared pointer
// to the art, never references to def. The pig's def goes along because both the art and the
// template of a half need it.
std::vector<Pool> CompanionEffectPools(const CompanionsDef& def, int dropLayer) {
  std::vector<Pool> pools;
  for (const BrokenEggDef& half : def.brokenEggs) {
    auto art = std::make_shared<const BrokenEggArt>(MakeBrokenEggArt(half, def.pig));
    pools.push_back({half.tag,
                     [half, pig = def.pig, dropLayer, art](engine::Scene& s) {
                       return BuildBrokenEggTemplate(s, half, pig, dropLayer, art.get());
                     },
                     half.poolSize});
  }
  auto rocket = std::make_shared<const FireworkArt>(MakeFireworkArt(def.firework));
  pools.push_back({def.firework.tag,
                   [firework = def.firework, rocket](engine::Scene& s) {
                     return BuildFireworkTemplate(s, firework, rocket.get());
                   },
                   def.firework.poolSize});
  for (const EffectDef& effect : def.effects) {
    auto art = std::make_shared<const EffectArt>(MakeFireworkBurstArt(effect));
    pools.push_back({effect.tag,
                     [effect, art](engine::Scene& s) { return BuildEffectTemplate(s, effect, art.get()); },
                     effect.poolSize});
  }
  return pools;
}

// Pick-up triggers are for the stickman alone: they need not meet the ground, the drops or zombies.
void SetPickUpLayer(engine::Scene& scene, int pickUpLayer) {
  // Taken from the stickman's def and not from the scene, so he need not have been built yet.
  const int playerLayer = StickmanDef::Load().layer;
  // With one shared layer the loop below would leave the stickman colliding with his own layer
  // only, and he would lose the ground. Hence the early return.
  if (playerLayer == pickUpLayer) {
    scene.GetEngine().log.Warning("AddCollectablePools: the pick-ups share the stickman's physics layer " +
                                  std::to_string(pickUpLayer) + "; they meet every layer");
    return;
  }
  engine::PhysicsWorld& physics = scene.Physics();
  for (int layer = 0; layer < engine::PhysicsWorld::MAX_LAYERS; ++layer) {
    // With pick-ups on 9 and the stickman on 8, only the pair 9 and 8 stays on; 9 with 9 goes off
    // too, so pick-ups ignore one another.
    physics.SetLayerCollision(pickUpLayer, layer, layer == playerLayer);
  }
}

void SetDropLayer(engine::Scene& scene, int dropLayer) {
  engine::Log& log = scene.GetEngine().log;
  engine::PhysicsWorld& physics = scene.Physics();
  // Drops fall through one another.
  physics.SetLayerCollision(dropLayer, dropLayer, false);
  // The ground's layer is read from the built object, which is why the ground has to exist first.
  // Without it only the rule among the drops themselves has been set.
  const engine::GameObject* ground = scene.FindWithTag(Tags::TRAIN_GROUND);
  if (!ground) {
    log.Warning(
        "AddCollectablePools: no ground (tag \"TrainGround\") in the scene yet; the drops meet every layer");
    return;
  }
  // Collisions within the drops' layer were switched off above, so a ground on that layer cannot
  // hold them.
  if (ground->layer == dropLayer) {
    log.Warning("AddCollectablePools: the ground is on the drops' layer " + std::to_string(dropLayer) +
                "; the drops will fall through it");
    return;
  }
  for (int layer = 0; layer < engine::PhysicsWorld::MAX_LAYERS; ++layer) {
    // Also switches off pairs that were on before: with the ground on 0 and the drops on 10, only
    // 10 with 0 remains.
    if (layer != dropLayer) physics.SetLayerCollision(dropLayer, layer, layer == ground->layer);
  }
  const engine::GameObject* player = scene.FindWithTag(Tags::PLAYER);
  // Collisions are decided per layer, so drops that meet the ground also meet whatever shares its
  // layer. A scene without a player skips the check.
  if (player && player->layer == ground->layer) {
    log.Warning("AddCollectablePools: the stickman shares the ground's physics layer " +
                std::to_string(ground->layer) + "; the drops will push him");
  }
}

}  // namespace

std::vector<Pool> LoadCollectablePools() {
  const DropsDef def = DropsDef::Load();
  std::vector<Pool> pools;
  for (const DropDef& drop : def.drops) {
    // Made here and not in the build function, so repeated builds share one set of pictures.
    auto art = std::make_shared<const DropArt>(MakeDropArt(drop));
    pools.push_back({drop.tag,
                     [drop, art, dropLayer = def.dropLayer, pickUpLayer = def.pickUpLayer](engine::Scene& s) {
                       return BuildDropTemplate(s, drop, dropLayer, pickUpLayer, art.get());
                     },
                     drop.poolSize});
  }
  return pools;
}

std::vector<Pool> LoadCompanionEffectPools() {
  // The egg halves are given the drops' layer, so they follow the collision rules of SetDropLayer.
  // Those rules are applied by AddCollectablePools, not by this function.
  return CompanionEffectPools(CompanionsDef::Load(), DropsDef::Load().dropLayer);
}

CollectablePooler* AddCollectablePools(engine::Scene& scene, EffectPooler* effects) {
  const DropsDef drops = DropsDef::Load();
  auto* pooler = scene.CreateObject("CollectablePooler")->AddComponent<CollectablePooler>();
  pooler->pools = LoadCollectablePools();
  // A null effect pooler is accepted: the drops and the layers are still set up, and only the
  // companions' effects are left out.
  if (effects) {
    ReplacePools(effects->pools, CompanionEffectPools(CompanionsDef::Load(), drops.dropLayer));
  } else {
    scene.GetEngine().log.Warning(
        "AddCollectablePools: no effect pooler given; shot eggs will not break apart and fireworks will not "
        "fly");
  }
  SetDropLayer(scene, drops.dropLayer);
  SetPickUpLayer(scene, drops.pickUpLayer);
  return pooler;
}

}  // namespace content
