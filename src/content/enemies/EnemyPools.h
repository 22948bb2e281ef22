#pragma once
// The pools of the enemies of a level: the zombie pooler with the loose heads of every kind the level
// uses, and under it one body-part pooler per kind with the loose copies of its parts.
//
//   ZombiePooler              pools "<kind>-Head"
//     <kind>-BodyParts        ZombieBodyPartPooler: pools "head", "body", "LeftArm", ...

#include <string>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

class ZombiePooler;

namespace content {

struct ZombieKindDef;

// Also keeps the enemies' bodies from colliding with one another. A kind listed twice is pooled once.
ZombiePooler* AddEnemyPools(engine::Scene& scene, const std::vector<const ZombieKindDef*>& kinds);
// The same for kinds of enemies/zombies.json by name (the boss, who throws nothing off, is passed
// over); throws std::runtime_error for an unknown name.
ZombiePooler* AddEnemyPools(engine::Scene& scene, const std::vector<std::string>& kindNames);

}  // namespace content
