/*
 * Puts together the first scene: the manager objects, a canvas with the trailer, its title and a
 * hint, the skip controller and the loading overlay. The levels manager ties the parts together,
 * as it is marked as a loading screen and given the trailer panel, then the overlay and its bar.
 */
#include "content/startup/StartupScene.h"

#include "content/sounds/GameSounds.h"
#include "content/startup/LoadingOverlay.h"
#include "content/startup/TrailerPicture.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/TrailerSkipController.h"
#include "level/UILevelsManager.h"
#include "state/GameInfoManager.h"

namespace content {

void BuildStartupScene(engine::Scene& scene) {
  scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  AddSoundManager(scene);
  auto* levels = scene.CreateObject("UILevelsManager")->AddComponent<UILevelsManager>();
  levels->isLoadingScreen = true;

  engine::Canvas* canvas = MakeScreenCanvas(scene, "Canvas");
  engine::Image* trailer =
      MakeFullPanel(scene, "imgTrailerBG", canvas->transform, engine::Color::White(), TrailerPicture());
  // The title is anchored to the trailer's top edge and the hint to its bottom edge, so each
  // offset counts from its own edge.
  engine::Text* title = MakeText(scene, "Title", trailer->transform, {0.5f, 1.f}, {0.f, -170.f},
                                 {1600.f, 200.f}, "STICK SIEGE", 150.f, engine::Color::Bytes(236, 37, 53));
  title->outlineWidth = 6.f;
  levels->imgTrailerBG = trailer;
  MakeText(scene, "SkipHint", trailer->transform, {0.5f, 0.f}, {0.f, 60.f}, {1200.f, 60.f},
           "CLICK OR PRESS A KEY TO START", 40.f);
  scene.CreateObject("TrailerSkip")->AddComponent<TrailerSkipController>();
  BuildLoadingOverlay(scene, canvas->transform, *levels);
}

}  // namespace content
