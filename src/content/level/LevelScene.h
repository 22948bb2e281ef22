#pragma once
// A level scene: its managers, pools, ground and scenery, the stickman with his guns, the waves of
// enemies, the companions and the level's interface, all from the level's data file.

namespace engine {
class Scene;
}

namespace content {

struct LevelDef;

// The first and last build index of the map levels (map level N is scene N + 1).
inline constexpr int FIRST_LEVEL_SCENE = 2;
inline constexpr int LAST_LEVEL_SCENE = 25;

void BuildLevelScene(engine::Scene& scene, const LevelDef& def);
// The level of a build index, from levels/levelNN.json; throws std::runtime_error naming the file and
// the fault when it is missing or malformed.
void BuildLevelScene(engine::Scene& scene, int buildIndex);

}  // namespace content
