#pragma once
// Builds the boss: a big horned figure on the zombies' body of sticks, posed by the walkers'
// animations at its own slower tempo, with the EvilHornController and its striking collider.

#include "content/enemies/EvilHornDef.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// The boss under wave (none: at the scene's root; in a level it is its last wave's first child)
// with its feet at position (world).
engine::GameObject* BuildBoss(engine::Scene& scene, const EvilHornDef& def, engine::Transform* wave,
                              engine::Vector3 position);

}  // namespace content
