#pragma once
// The panels of the gym, the miner and the map, each a card over the shared house backdrop with its
// own close button ("btnCloseGym", "btnCloseMiner", "btnCloseMap").
//
//   Map: panelMap holds panelMapSelection (a sideways list with the entry "btnMapForest") and
//   mapBackground, over which forestBackground scrolls sideways; its child "Rows" holds "Row1" and
//   "Row2" of buttons "Level1" ... "Level24", each with "Face" (whose "Stars" hold "Star1".."Star3")
//   and "Lock".

namespace engine {
class Image;
class Scene;
class Transform;
}  // namespace engine

class GymManager;
class MapManager;
class MinerManager;
class UILevelsManager;

namespace content {

void BuildGymPanel(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                   GymManager& gym);
void BuildMinerPanel(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                     MinerManager& miner);
void BuildMapPanel(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                   MapManager& map, UILevelsManager& levels);

}  // namespace content
