/*
 * Registers what to build and how many copies to keep for the zombie kinds it is given, without
 * building a piece here: a pool entry pairs a key with a builder that runs later. The overload
 * taking names looks them up and hands the definitions to the one taking pointers. That one skips
 * null entries and names it has already seen.
 */
#include "content/enemies/EnemyPools.h"

#include <algorithm>

#include "content/enemies/EnemyTemplate.h"
#include "content/enemies/LoosePartTemplate.h"
#include "content/enemies/ZombieKindDef.h"
#include "content/enemies/ZombieRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "pools/ZombieBodyPartPooler.h"
#include "pools/ZombiePooler.h"

namespace content {
namespace {

// Must be spelled as ShapeOf in LoosePartTemplate.cpp tests them; a name it does not know has no
// picture and so gets no pool.
constexpr const char* PART_NAMES[] = {"head",     "body",     "LeftArm",   "RightArm", "LeftLeg",
                                      "RightLeg", "LeftWing", "RightWing", "Weapon"};

}  // namespace

ZombiePooler* AddEnemyPools(engine::Scene& scene, const std::vector<const ZombieKindDef*>& kinds) {
  ZombieRig::SetUpLayers(scene);
  engine::GameObject* poolerObject = scene.CreateObject("ZombiePooler");
  auto* pooler = poolerObject->AddComponent<ZombiePooler>();
  std::vector<std::string> done;
  for (const ZombieKindDef* kind : kinds) {
    if (!kind || std::find(done.begin(), done.end(), kind->name) != done.end()) continue;
    done.push_back(kind->name);
    // Copies of the definition live in the builders: the pools are filled when the scene starts.
    const ZombieKindDef def = *kind;
    pooler->pools.push_back(
        {def.DummyHeadTag(), [def](engine::Scene& s) { return BuildDummyHead(s, def); }, def.headPoolSize});
    engine::GameObject* partsObject = scene.CreateObject(def.BodyPartPoolerName(), poolerObject->transform);
    auto* parts = partsObject->AddComponent<ZombieBodyPartPooler>();
    for (const char* partName : PART_NAMES) {
      const std::string name = partName;
      // BuildLoosePart would return nullptr for such a part, so no pool is set up for it.
      if (!HasLoosePart(def, name)) continue;
      parts->pools.push_back(
          {name, [def, name](engine::Scene& s) { return BuildLoosePart(s, def, name); }, def.partPoolSize});
    }
  }
  return pooler;
}

ZombiePooler* AddEnemyPools(engine::Scene& scene, const std::vector<std::string>& kindNames) {
  std::vector<const ZombieKindDef*> kinds;
  for (const std::string& name : kindNames) {
    // The boss test comes first because Find throws for a name that is no zombie kind. The
    // pointers stay good, as Find returns elements of a list kept for the whole run.
    if (!IsBossKind(name)) kinds.push_back(&ZombieKindDef::Find(name));
  }
  return AddEnemyPools(scene, kinds);
}

}  // namespace content
