#pragma once
// The home scene's time of day: fixed when the scene starts, it picks the sky, the props of the
// morning, afternoon or evening, and the tint of the common props. Others ask it for the time of day,
// read anew from the clock on every call.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "engine/render/Picture.h"
#include "services/TimeOfDaySource.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class TimeManager final : public engine::Behaviour,
                          public engine::SceneInstance<TimeManager>,
                          public TimeOfDaySource {
 public:
  static constexpr const char* SKIES_PATH = "Graphic/Backgrounds/Home/Skies/";
  static constexpr const char* SKY_SUFFIX = " sky";

  std::vector<engine::GameObject*> morningObjects;
  std::vector<engine::GameObject*> afternoonObjects;
  std::vector<engine::GameObject*> eveningObjects;
  std::vector<engine::GameObject*> commonObjects;  // shown at all times, tinted
  engine::SpriteRenderer* sky1 = nullptr;
  engine::SpriteRenderer* sky2 = nullptr;
  // The sky pictures by resource path ("Graphic/Backgrounds/Home/Skies/morning sky", ...).
  std::map<std::string, engine::PictureRef, std::less<>> skies;

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(); }

  TIME_OF_DAY GetTimeOfDay() const override;
  static std::string GetTimeOfDay(TIME_OF_DAY timeOfDay);
  static engine::Color GetColorByTime(TIME_OF_DAY timeOfDay);
  void DeactivateAllObjects();
  void ActivateObjects(TIME_OF_DAY timeOfDay);
  void Init();
  // The time of day the scene was set up for.
  TIME_OF_DAY SceneTimeOfDay() const { return sceneTimeOfDay_; }

 private:
  TIME_OF_DAY sceneTimeOfDay_ = TIME_OF_DAY::MORNING;
};
