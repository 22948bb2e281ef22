#include "autoplay/HomeBot.h"

#include <string>

#include "autoplay/AutoplayHands.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

void HomeBot::Enter(float now) {
  lastTap_ = now;  // the scene is seen before the first tap
  leftForLevel_ = false;
}

bool HomeBot::Tap(const engine::Component* control, AutoplayHands& hands, float now) {
  engine::Vector2 pixel;
  if (!control || !hands.TapDone() || now - lastTap_ < TAP_GAP || !ScreenControls::Center(control, pixel)) {
    return false;
  }
  hands.Tap(pixel);
  lastTap_ = now;
  return true;
}

bool HomeBot::TapWorld(const engine::Scene& scene, const engine::GameObject* object, AutoplayHands& hands,
                       float now) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!object || !camera || !hands.TapDone() || now - lastTap_ < TAP_GAP) return false;
  const engine::Vector3 at = object->transform->Position();
  hands.Tap(camera->WorldToScreenPoint({at.x, at.y}));
  lastTap_ = now;
  return true;
}

void HomeBot::Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel) {
  if (leftForLevel_) return;
  hasMap_ = scene.Find("HouseMap") != nullptr;
  if (const engine::Button* close = ScreenControls::ButtonNamed(scene, "btnCloseHomeTutorial")) {
    Tap(close, hands, now);
    return;
  }
  const engine::Button* level = ScreenControls::ButtonNamed(scene, "Level" + std::to_string(wantedLevel));
  if (level && !ScreenControls::IsShown(level->transform->Find("Face"))) {
    level = ScreenControls::ButtonNamed(scene, "Level1");
  }
  if (level && ScreenControls::IsShown(level->transform->Find("Face"))) {
    if (Tap(level, hands, now)) leftForLevel_ = true;
    return;
  }
  if (const engine::Button* forest = ScreenControls::ButtonNamed(scene, "btnMapForest")) {
    Tap(forest, hands, now);
    return;
  }
  TapWorld(scene, scene.Find("HouseMap"), hands, now);
}
