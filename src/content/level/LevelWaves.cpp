#include "content/level/LevelWaves.h"

#include <string>

#include "content/level/LevelDef.h"
#include "content/pictures/StickFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/EnemiesManager.h"
#include "level/WaveManager.h"

namespace content {

namespace {
constexpr float GROUND_Y = -0.9f;
}

EnemiesManager* BuildLevelWaves(engine::Scene& scene, const LevelDef& def) {
  engine::GameObject* root = scene.CreateObject("EnemiesManager");
  auto* manager = root->AddComponent<EnemiesManager>();
  for (std::size_t w = 0; w < def.waves.size(); ++w) {
    engine::GameObject* wave = scene.CreateObject("Wave" + std::to_string(w + 1), root->transform);
    wave->AddComponent<WaveManager>();
    for (const EnemyDef& enemy : def.waves[w].enemies) BuildWaveEnemy(scene, enemy, wave->transform);
    wave->SetActive(false);
  }
  return manager;
}

engine::GameObject* BuildWaveEnemy(engine::Scene& scene, const EnemyDef& enemy, engine::Transform* wave) {
  // Hook: the zombie kinds' and the boss's templates take over here when they land; until then a
  // stick figure stands in.
  StickFigureDef look;
  look.color = engine::Color::Bytes(70, 110, 60);
  engine::GameObject* zombie =
      StickFigure::Build(scene, enemy.kind, {enemy.x, enemy.y.value_or(GROUND_Y), 0.f}, look);
  zombie->transform->SetParent(wave, true);
  engine::GameObject* hit = scene.CreateObject("HitBox", zombie->transform);
  hit->tag = "Enemy";
  hit->transform->SetLocalPosition({0.f, 0.9f, 0.f});
  hit->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 1.8f})->SetTrigger(true);
  engine::GameObject* canvas = scene.CreateObject("Canvas", zombie->transform);
  canvas->transform->SetLocalPosition({0.f, 2.1f, 0.f});
  canvas->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE, 20);
  return zombie;
}

}  // namespace content
