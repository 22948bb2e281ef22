/*
 * Dresses the home scene for one part of the day. Init reads the clock once, keeps the answer and
 * uses it for props, sky and tint, so the three agree even if the hour turns meanwhile.
 * GetTimeOfDay without arguments reads the clock again and can later differ from the kept value.
 */
#include "services/TimeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "services/ClockTimeOfDay.h"
#include "tables/TimeConstant.h"

namespace {

void SetAll(const std::vector<engine::GameObject*>& objects, bool active) {
  for (engine::GameObject* o : objects) {
    if (o) o->SetActive(active);
  }
}

// Colours depth first. An inactive node ends the descent, so its whole branch keeps its colours; a
// node without an enabled sprite still passes the colour on to its children.
void Tint(engine::Transform* node, engine::Color color) {
  if (!node->gameObject->ActiveSelf()) return;
  if (auto* sprite = node->gameObject->GetComponent<engine::SpriteRenderer>(); sprite && sprite->Enabled()) {
    sprite->color = color;
  }
  for (int i = 0; i < node->ChildCount(); ++i) Tint(node->GetChild(i), color);
}

}  // namespace

TIME_OF_DAY TimeManager::GetTimeOfDay() const {
  return ClockTimeOfDay(GetEngine().platform.Clock()).GetTimeOfDay();
}

std::string TimeManager::GetTimeOfDay(TIME_OF_DAY timeOfDay) {
  switch (timeOfDay) {
    case TIME_OF_DAY::MORNING:
      return "morning";
    case TIME_OF_DAY::AFTERNOON:
      return "afternoon";
    case TIME_OF_DAY::EVENING:
      return "evening";
  }
  return "";
}

engine::Color TimeManager::GetColorByTime(TIME_OF_DAY timeOfDay) {
  switch (timeOfDay) {
    case TIME_OF_DAY::MORNING:
      return TimeConstant::COLOR_MORNING;
    case TIME_OF_DAY::AFTERNOON:
      return TimeConstant::COLOR_AFTERNOON;
    case TIME_OF_DAY::EVENING:
      return TimeConstant::COLOR_EVENING;
  }
  return {0.f, 0.f, 0.f, 0.f};
}

void TimeManager::DeactivateAllObjects() {
  SetAll(morningObjects, false);
  SetAll(afternoonObjects, false);
  SetAll(eveningObjects, false);
}

void TimeManager::ActivateObjects(TIME_OF_DAY timeOfDay) {
  switch (timeOfDay) {
    case TIME_OF_DAY::MORNING:
      SetAll(morningObjects, true);
      break;
    case TIME_OF_DAY::AFTERNOON:
      SetAll(afternoonObjects, true);
      break;
    case TIME_OF_DAY::EVENING:
      SetAll(eveningObjects, true);
      break;
  }
}

void TimeManager::Init() {
  const TIME_OF_DAY t = GetTimeOfDay();
  sceneTimeOfDay_ = t;
  // Clears all three groups first, so an object listed in several groups ends up active when the
  // chosen group holds it.
  DeactivateAllObjects();
  ActivateObjects(t);
  // AFTERNOON gives "Graphic/Backgrounds/Home/Skies/afternoon sky", which must match a key of
  // skies exactly.
  const std::string path = std::string(SKIES_PATH) + GetTimeOfDay(t) + SKY_SUFFIX;
  if (const auto sky = skies.find(path); sky != skies.end()) {
    if (sky1) sky1->picture = sky->second;
    if (sky2) sky2->picture = sky->second;
  } else {
    GetLog().Warning("TimeManager: no sky picture at '" + path + "'");
  }
  const engine::Color c = GetColorByTime(t);
  // Runs after the props are switched, so the test sees their new state. Tint looks only at each
  // node's own flag; the parents above are covered here.
  for (engine::GameObject* o : commonObjects) {
    if (o && o->ActiveInHierarchy()) Tint(o->transform, c);
  }
}
