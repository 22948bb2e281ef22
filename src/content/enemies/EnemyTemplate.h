#pragma once
// Builds an enemy of a wave by the name of its kind, as a level's data names it: the boss's name
// (enemies/boss.json) builds the boss, any other a zombie of that kind (enemies/zombies.json).

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// Whether kind names the boss.
bool IsBossKind(std::string_view kind);
// The enemy under wave with its feet at (x, y), or at the kind's spawn height without y. Throws
// std::runtime_error naming the kinds there are for an unknown name.
engine::GameObject* BuildEnemy(engine::Scene& scene, std::string_view kind, engine::Transform* wave, float x,
                               std::optional<float> y = std::nullopt);

}  // namespace content
