#pragma once
// Builds a zombie of a kind: its body of sticks (ZombieRig) posed by its animator, its parachute or
// wings, the ZombieController with the kind's values, and the striking collider's damage.

#include "content/enemies/ZombieKindDef.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// The zombie named after its kind, under wave (none: at the scene's root) with its feet at position
// (world). It comes alive when its wave is activated. The scene needs the kind's pools
// (AddEnemyPools) for its loose head and parts.
engine::GameObject* BuildZombie(engine::Scene& scene, const ZombieKindDef& kind, engine::Transform* wave,
                                engine::Vector3 position);

}  // namespace content
