#pragma once
// The level's waves under its "EnemiesManager" object: one inactive child per wave, each with its
// WaveManager and its enemies in order (in a boss wave the boss first).

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class EnemiesManager;

namespace content {

struct EnemyDef;
struct LevelDef;

EnemiesManager* BuildLevelWaves(engine::Scene& scene, const LevelDef& def);
// One enemy of a wave, built inactive-in-hierarchy under wave; throws std::runtime_error naming the
// kind when no kind of that name exists.
engine::GameObject* BuildWaveEnemy(engine::Scene& scene, const EnemyDef& enemy, engine::Transform* wave);

}  // namespace content
