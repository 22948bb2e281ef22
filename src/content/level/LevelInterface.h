#pragma once
// The interface of a level scene over its heads-up display: the day card, the start and wave
// banners, the pause panel, the win panel with its stars, award alert and prize wheel, the lost panel
// and the revive offer. Every panel starts hidden; the level manager shows them.

namespace engine {
class Canvas;
class Image;
class Scene;
class Slider;
class Text;
class Transform;
}  // namespace engine

class EnemiesManager;
class LevelManager;
class UILevelsManager;

namespace content {

struct LevelInterface {
  engine::Canvas* canvas = nullptr;  // the screen canvas it is drawn on
  engine::Transform* hud = nullptr;  // the in-play layer (UIBackground): parent of the controls
  engine::Text* txtWave = nullptr;
  // The counters of the record's coins and brains, top left.
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;
  // The volumes on the pause panel, for the sound manager.
  engine::Slider* sliderMusic = nullptr;
  engine::Slider* sliderSFX = nullptr;
};

// Builds the interface on a new screen canvas and hands its pieces to the managers; the buttons call
// them when tapped.
LevelInterface BuildLevelInterface(engine::Scene& scene, LevelManager& manager, EnemiesManager& waves,
                                   UILevelsManager& levels);
// The coin message that slides in ("RECEIVED {0} COINS"), hidden; also used by the home scene.
engine::Image* BuildCoinAlert(engine::Scene& scene, engine::Transform* parent, LevelManager& manager);

}  // namespace content
