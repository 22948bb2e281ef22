/*
 * Turns the loaded ability definitions into object pools and sets which physics layers the
 * abilities collide with. The equipment goes into a new pooler, while the explosions are put into
 * the effect pooler that the caller passes in. Each pool entry holds a tag, a function that builds
 * its template object, and a size. The stickman and the ground should already be in the scene,
 * because their layers are looked up here once.
 */
#include "content/abilities/AbilityPools.h"

#include <memory>
#include <string>

#include "content/abilities/AbilityTemplates.h"
#include "content/enemies/ZombieRig.h"
#include "content/templates/PoolLists.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "pools/EffectPooler.h"
#include "pools/EquipmentPooler.h"
#include "tables/Tags.h"

namespace content {

std::vector<Pool> LoadEquipmentPools(const AbilitiesDef& def) {
  const int layer = def.layer;
  // The pictures are made once, here, and not at each template build. The lambdas share ownership
  // of them, since the template builders are given only a plain pointer.
  auto grenade = std::make_shared<const AbilityArt>(MakeGrenadeArt(def.grenade));
  auto mine = std::make_shared<const AbilityArt>(MakeMineArt(def.mine));
  auto suv = std::make_shared<const AbilityArt>(MakeSUVArt(def.suv));
  return {
      {def.grenade.tag,
       [d = def.grenade, layer, grenade](engine::Scene& s) {
         return BuildGrenadeTemplate(s, d, layer, grenade.get());
       },
       def.grenade.poolSize},
      {def.mine.tag,
       [d = def.mine, layer, mine](engine::Scene& s) { return BuildMineTemplate(s, d, layer, mine.get()); },
       def.mine.poolSize},
      {def.suv.tag,
       [d = def.suv, layer, suv](engine::Scene& s) { return BuildSUVTemplate(s, d, layer, suv.get()); },
       def.suv.poolSize},
  };
}

std::vector<Pool> LoadExplosionPools(const AbilitiesDef& def) {
  std::vector<Pool> pools;
  for (const ExplosionDef& explosion : def.explosions) {
    auto art = std::make_shared<const EffectArt>(MakeEffectArt(explosion.art));
    // The definition is captured as a copy. The loop variable refers into the caller's
    // definitions, which may be gone when the template is built.
    pools.push_back(
        {explosion.art.tag,
         [explosion, art](engine::Scene& s) { return BuildExplosionTemplate(s, explosion, art.get()); },
         explosion.art.poolSize});
  }
  return pools;
}

EquipmentPooler* AddAbilities(engine::Scene& scene, EffectPooler* effects) {
  // Loading comes first, so a malformed file throws before this function has added anything to the
  // scene.
  const AbilitiesDef def = AbilitiesDef::Load();
  engine::Log& log = scene.GetEngine().log;
  auto* pooler = scene.CreateObject("EquipmentPooler")->AddComponent<EquipmentPooler>();
  pooler->pools = LoadEquipmentPools(def);
  if (effects) {
    ReplacePools(effects->pools, LoadExplosionPools(def));
  } else {
    log.Warning("AddAbilities: no effect pooler given; the grenade and the mine will not explode");
  }

  engine::PhysicsWorld& physics = scene.Physics();
  // Abilities do not collide with each other, so a thrown grenade passes through a mine or the
  // SUV's solid parts.
  physics.SetLayerCollision(def.layer, def.layer, false);
  // The zombies' feet pass through them: a walker would shove a lying mine along ahead of its hit
  // boxes. Their hit boxes (triggers on their own objects' layer) still meet the abilities.
  physics.SetLayerCollision(def.layer, ZombieRig::BODY_LAYER, false);
  const engine::GameObject* player = scene.FindWithTag(Tags::PLAYER);
  const engine::GameObject* ground = scene.FindWithTag(Tags::TRAIN_GROUND);
  if (!player) {
    log.Warning("AddAbilities: no stickman (tag \"Player\") in the scene yet; the abilities will push him");
  } else if (player->layer == def.layer || (ground && ground->layer == player->layer)) {
    log.Warning("AddAbilities: the stickman's physics layer " + std::to_string(player->layer) +
                " is shared with the ground or the abilities; the abilities will push him");
  } else {
    // Reached only if the stickman's layer differs from the abilities' and from the ground's, when
    // a ground is found. Layers are switched in pairs, so on a layer shared with the ground this
    // call would also let grenades and mines fall through it.
    physics.SetLayerCollision(def.layer, player->layer, false);
  }
  return pooler;
}

}  // namespace content
