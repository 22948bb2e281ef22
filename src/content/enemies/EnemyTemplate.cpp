/*
 * Turns a kind's name into the right builder call, filling in that kind's own spawn height when
 * the caller gives no y.
 */
#include "content/enemies/EnemyTemplate.h"

#include "content/enemies/BossTemplate.h"
#include "content/enemies/EvilHornDef.h"
#include "content/enemies/ZombieKindDef.h"
#include "content/enemies/ZombieTemplate.h"

namespace content {

bool IsBossKind(std::string_view kind) { return kind == EvilHornDef::Loaded().name; }

engine::GameObject* BuildEnemy(engine::Scene& scene, std::string_view kind, engine::Transform* wave, float x,
                               std::optional<float> y) {
  // Tested first, so a zombie kind that shared the boss's name would never be built.
  if (IsBossKind(kind)) {
    const EvilHornDef& boss = EvilHornDef::Loaded();
    return BuildBoss(scene, boss, wave, {x, y.value_or(boss.spawnHeight), 0.f});
  }
  const ZombieKindDef& zombie = ZombieKindDef::Find(kind);
  return BuildZombie(scene, zombie, wave, {x, y.value_or(zombie.spawnHeight), 0.f});
}

}  // namespace content
