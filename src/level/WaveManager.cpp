/*
 * Start takes the child count as the number alive and spreads the enemies over separate drawing
 * orders. Each reported death lowers the count, and the one that brings it to zero notifies the
 * EnemiesManager looked up from the parent.
 */
#include "level/WaveManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/EnemiesManager.h"

void WaveManager::Start() {
  totalEnemies = numberAliveEnemies = transform->ChildCount();
  isWageDefeated = false;
  organiseLayersOfEnemies();
}

void WaveManager::organiseLayersOfEnemies() {
  std::vector<engine::SpriteRenderer*> sprites;
  std::vector<engine::Canvas*> canvases;
  // The first child keeps its orders; the third, at i = 2, moves back by 70.
  for (int i = 1; i < transform->ChildCount(); ++i) {
    engine::GameObject* enemy = transform->GetChild(i)->gameObject;
    const int step = ORDER_STEP * i;
    sprites.clear();
    enemy->GetComponentsInChildren(sprites);
    for (engine::SpriteRenderer* sprite : sprites) {
      if (sprite->gameObject->name != SHADOW_NAME) sprite->sortingOrder -= step;
    }
    // The health bar's canvas over the enemy's head goes back with it.
    canvases.clear();
    enemy->GetComponentsInChildren(canvases, true);
    for (engine::Canvas* canvas : canvases) canvas->sortingOrder -= step;
  }
}

void WaveManager::DecreaseAliveEnemies() {
  // Calls at zero stop here, so the count cannot go negative, and a wave without children, which
  // starts at 0, reports no defeat.
  if (numberAliveEnemies <= 0) return;
  numberAliveEnemies -= 1;
  if (numberAliveEnemies == 0 && !isWageDefeated) {
    isWageDefeated = true;
    const engine::Transform* parent = transform->Parent();
    if (auto* waves = parent ? parent->gameObject->GetComponentInParent<EnemiesManager>() : nullptr) {
      waves->NotifyWaveDefeated();
    }
  }
}
