/*
 * Turns a level's list of waves into scene objects: one manager object, a child for each wave, and
 * the wave's enemies under that child. Enemy pools are added before any enemy is built. A level
 * without waves still gets its manager, just with no children.
 */
#include "content/level/LevelWaves.h"

#include <string>
#include <vector>

#include "content/enemies/EnemyPools.h"
#include "content/enemies/EnemyTemplate.h"
#include "content/level/LevelDef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/EnemiesManager.h"
#include "level/WaveManager.h"

namespace content {

EnemiesManager* BuildLevelWaves(engine::Scene& scene, const LevelDef& def) {
  // A kind is listed once per enemy, so the list passed on can hold repeats.
  std::vector<std::string> kinds;
  for (const WaveDef& wave : def.waves) {
    for (const EnemyDef& enemy : wave.enemies) kinds.push_back(enemy.kind);
  }
  AddEnemyPools(scene, kinds);

  engine::GameObject* root = scene.CreateObject("EnemiesManager");
  auto* manager = root->AddComponent<EnemiesManager>();
  for (std::size_t w = 0; w < def.waves.size(); ++w) {
    // Names count from 1 while the index counts from 0: the first wave is "Wave1".
    engine::GameObject* wave = scene.CreateObject("Wave" + std::to_string(w + 1), root->transform);
    wave->AddComponent<WaveManager>();
    for (const EnemyDef& enemy : def.waves[w].enemies) BuildWaveEnemy(scene, enemy, wave->transform);
    // Switched off after its enemies are attached, so one flag on the wave holds back the whole
    // group and switching it on releases them together.
    wave->SetActive(false);
  }
  return manager;
}

engine::GameObject* BuildWaveEnemy(engine::Scene& scene, const EnemyDef& enemy, engine::Transform* wave) {
  return BuildEnemy(scene, enemy.kind, wave, enemy.x, enemy.y);
}

}  // namespace content
