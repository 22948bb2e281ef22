#pragma once
// The map's panel: a list of maps (only "Forest"), and on the forest map the level buttons with their
// locks and stars from the record.
//
// forestBackground's first child holds two rows of level buttons named "Level<N>"; a button's child
// 0 is its open face (whose child 0 holds the stars) and its child 1 the lock.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "home/HousePanel.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class MapManager final : public engine::Behaviour,
                         public engine::SceneInstance<MapManager>,
                         public HousePanel {
 public:
  static constexpr const char* FOREST = "Forest";
  static constexpr std::size_t LEVEL_NAME_PREFIX = 5;  // "Level"

  engine::Image* houseBackground = nullptr;
  engine::Image* panelMap = nullptr;
  engine::Image* panelMapSelection = nullptr;  // scrolls sideways
  engine::Image* mapBackground = nullptr;
  engine::Image* forestBackground = nullptr;  // scrolls sideways

  void Awake() override { RegisterInstance(this); }

  // No map shown, the selection at its left end.
  void OpenPanel() override;
  void HideMaps();
  // A map entry of the selection: shows the map with its buttons set up from the record.
  void OpenMap(const std::string& mapName);
  void ClosePanel() override;

  // The level number in a button's name ("Level12" is 12); 0 when there is none.
  static int LevelOfButton(const std::string& name);

 private:
  void SetUpButton(engine::Transform* button) const;
};
