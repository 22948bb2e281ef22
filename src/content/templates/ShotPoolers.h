#pragma once
// The scene objects that pool what a fight spawns in numbers, filled from the template data files:
// the bullet pooler (bullets and shells, templates/bullets.json), the effect pooler
// (templates/effects.json), the UI pooler of floating texts and the world canvas they rise on
// (templates/texts.json). A malformed file throws std::runtime_error naming the file, the entry and
// the key.

#include <vector>

#include "pools/Pool.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BulletPooler;
class EffectPooler;
class UIPooler;

namespace content {

std::vector<Pool> LoadBulletPools();
std::vector<Pool> LoadEffectPools();
std::vector<Pool> LoadTextPools();

// Each builds its pooler's object (named after the class) with the pools of its file.
BulletPooler* BuildBulletPooler(engine::Scene& scene);
EffectPooler* BuildEffectPooler(engine::Scene& scene);
UIPooler* BuildUIPooler(engine::Scene& scene);
// The world canvas of the floating texts, with the canvas values of templates/texts.json.
engine::GameObject* BuildWorldCanvas(engine::Scene& scene);

}  // namespace content
