#include "autoplay/HomeBot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "autoplay/AutoplayHands.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

using Finger = AutoplayHands::Finger;
using engine::Vector2;

// Pixels kept from the screen's sides when tapping a house, and from a scrolling view's sides when
// tapping what it holds.
constexpr float SCREEN_MARGIN = 0.06f;  // of the screen's width
// Pixels of a house that must show between the margins to be tapped.
constexpr float MIN_TAP_WIDTH = 60.f;
constexpr float VIEW_MARGIN = 40.f;
// Pixels a dragging finger moves per frame: slowly, so the view hardly glides on after it.
constexpr float DRAG_STEP = 20.f;
// Frames the finger holds still at the end of a stroke: the view's speed follows the finger's.
constexpr int STILL_FRAMES = 30;
// The skills that a level's reward unlocks, in the order the bot raises them.
constexpr const char* SKILL_ORDER[] = {"Health", "Magic", "Health Regeneration"};

const engine::GameObject* FindObject(const engine::Scene& scene, const std::string& name) {
  for (const auto& object : scene.Objects()) {
    if (object->name == name && object->ActiveInHierarchy()) return object.get();
  }
  return nullptr;
}

const engine::Component* Shown(const engine::Scene& scene, const std::string& name) {
  const engine::GameObject* object = FindObject(scene, name);
  return object ? object->transform : nullptr;
}

const engine::Button* Pressable(const engine::Scene& scene, const char* name) {
  return ScreenControls::ButtonNamed(scene, name);
}

bool ScreenRect(const engine::Component* control, engine::Rect& rect) {
  const auto* transform = control ? control->gameObject->GetComponent<engine::RectTransform>() : nullptr;
  if (!transform) return false;
  rect = transform->ScreenRect();
  return rect.width > 0.f && rect.height > 0.f;
}

}  // namespace

void HomeBot::Enter(float now) {
  errand_ = Errand::TUTORIAL;
  errandSince_ = now;
  lastTap_ = now;  // the scene is seen before the first tap
  lastBuy_ = -1000.f;
  walking_ = 0;
  rewardTapped_ = false;
  skill_ = 0;
}

std::string HomeBot::ErrandName() const {
  switch (errand_) {
    case Errand::TUTORIAL:
      return "the home tutorial";
    case Errand::DAILY_REWARD:
      return "the daily reward";
    case Errand::SKILLS:
      return "the skills";
    case Errand::GYM:
      return "the gym";
    case Errand::MAP:
      return "the map";
    case Errand::GONE:
      return "the train";
  }
  return "";
}

void HomeBot::Next(float now) {
  errand_ = static_cast<Errand>(static_cast<int>(errand_) + 1);
  errandSince_ = now;
}

bool HomeBot::Tap(const engine::Component* control, AutoplayHands& hands, float now, float gap) {
  Vector2 pixel;
  if (!control || !hands.TapDone() || hands.IsDown(Finger::AIM) || now - lastTap_ < gap ||
      !ScreenControls::Center(control, pixel)) {
    return false;
  }
  hands.Tap(pixel);
  lastTap_ = now;
  return true;
}

void HomeBot::StopWalking(AutoplayHands& hands) {
  if (walking_ != 0) hands.Release(Finger::MOVE);
  walking_ = 0;
}

void HomeBot::Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel) {
  if (errand_ == Errand::GONE) return;
  // A home of one level button: the wanted level's, else the first.
  if (!FindObject(scene, "HouseMap")) {
    hasMap_ = false;
    const engine::Button* level =
        ScreenControls::ButtonLabelled(scene, engine::TextFormat::Format("LEVEL {0}", wantedLevel));
    if (!level) level = ScreenControls::ButtonLabelled(scene, "LEVEL 1");
    if (level && Tap(level, hands, now)) errand_ = Errand::GONE;
    return;
  }
  hasMap_ = true;
  // Whatever the errand, a pause panel or the tutorial comes first.
  if (const engine::Button* resume = Pressable(scene, "btnResume")) {
    Tap(resume, hands, now);
    return;
  }
  if (errand_ != Errand::TUTORIAL && Shown(scene, "imgTutorial")) {
    PlayTutorial(scene, hands, now);
    return;
  }
  if (errand_ != Errand::MAP && now - errandSince_ > ERRAND_PATIENCE) {
    StopWalking(hands);
    Next(now);
  }
  switch (errand_) {
    case Errand::TUTORIAL:
      if (!Shown(scene, "imgTutorial")) return Next(now);
      return PlayTutorial(scene, hands, now);
    case Errand::DAILY_REWARD:
      return PlayDailyReward(scene, hands, now);
    case Errand::SKILLS:
      return PlaySkills(scene, hands, now);
    case Errand::GYM:
      return PlayGym(scene, hands, now);
    case Errand::MAP:
      return PlayMap(scene, hands, now, wantedLevel);
    case Errand::GONE:
      return;
  }
}

void HomeBot::PlayTutorial(const engine::Scene& scene, AutoplayHands& hands, float now) {
  // Read each message, then close.
  if (const engine::Button* next = Pressable(scene, "btnNextHomeTutorial")) {
    Tap(next, hands, now);
  } else {
    Tap(Pressable(scene, "btnCloseHomeTutorial"), hands, now);
  }
}

void HomeBot::PlayDailyReward(const engine::Scene& scene, AutoplayHands& hands, float now) {
  if (Shown(scene, "panelDailyReward")) {
    // The free reward if it is still there, then the panel closes.
    const engine::Button* free = Pressable(scene, "btnGetFree");
    if (free && !rewardTapped_) {
      if (Tap(free, hands, now)) rewardTapped_ = true;
    } else if (Tap(Pressable(scene, "btnCloseDailyReward"), hands, now)) {
      Next(now);
    }
    return;
  }
  if (Shown(scene, "imgDailyAlert") && !rewardTapped_) {
    Tap(Pressable(scene, "btnDailyReward"), hands, now);
    return;
  }
  Next(now);
}

void HomeBot::PlaySkills(const engine::Scene& scene, AutoplayHands& hands, float now) {
  // A home panel without a skill tab has nothing to spend points on.
  if (!scene.Find("btnSkill")) return Next(now);
  if (Shown(scene, "panelSkillUpgrade")) {
    if (now - lastBuy_ < UPGRADE_GAP) return;
    if (const engine::Button* upgrade = Pressable(scene, "btnSkillUpgrade")) {
      if (Tap(upgrade, hands, now)) lastBuy_ = now;
    } else if (Tap(ScreenControls::ButtonUnder(Shown(scene, "panelSkillUpgrade"), upgrade), hands, now)) {
      // No points left for it, or at its top: the next skill.
      ++skill_;
    }
    return;
  }
  if (Shown(scene, "panelSkills")) {
    const bool points = Shown(scene, "textSkillPoints") != nullptr;
    while (points && skill_ < std::size(SKILL_ORDER)) {
      const engine::Component* cell = Shown(scene, std::string("Skill ") + SKILL_ORDER[skill_]);
      const engine::Transform* lock = cell ? cell->transform->Find("ImgLock") : nullptr;
      if (cell && !(lock && lock->gameObject->ActiveInHierarchy())) {
        Tap(cell, hands, now);
        return;
      }
      ++skill_;
    }
    if (Tap(Pressable(scene, "btnCloseHome"), hands, now)) Next(now);
    return;
  }
  if (Shown(scene, "panelHome")) {
    Tap(Pressable(scene, "btnSkill"), hands, now);
    return;
  }
  OpenHouse(scene, "Home", hands, now);
}

void HomeBot::PlayGym(const engine::Scene& scene, AutoplayHands& hands, float now) {
  if (Shown(scene, "panelGym")) {
    // Train while the coins last: the buy button takes a tap only when they do.
    if (now - lastBuy_ < UPGRADE_GAP) return;
    if (const engine::Button* buy = Pressable(scene, "btnBuyGym")) {
      if (Tap(buy, hands, now)) lastBuy_ = now;
    } else if (Tap(Pressable(scene, "btnCloseGym"), hands, now)) {
      Next(now);
    }
    return;
  }
  OpenHouse(scene, "Gym", hands, now);
}

void HomeBot::PlayMap(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel) {
  if (Shown(scene, "forestBackground")) {
    const engine::Button* level = Pressable(scene, ("Level" + std::to_string(wantedLevel)).c_str());
    if (!level) return;
    if (!ScrollIntoView(Shown(scene, "forestBackground"), level, hands)) return;
    if (Tap(level, hands, now)) errand_ = Errand::GONE;
    return;
  }
  if (Shown(scene, "panelMap")) {
    Tap(Pressable(scene, "btnMapForest"), hands, now);
    return;
  }
  OpenHouse(scene, "Map", hands, now);
}

bool HomeBot::OpenHouse(const engine::Scene& scene, const char* house, AutoplayHands& hands, float now) {
  const engine::GameObject* object = FindObject(scene, std::string("House") + house);
  const auto* collider = object ? object->GetComponent<engine::Collider2D>() : nullptr;
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!collider || !camera) return false;
  const engine::Bounds bounds = collider->GetBounds();
  const float screenWidth = camera->GetEngine().input.ScreenSize().x;
  if (screenWidth <= 0.f) return false;
  // The part of the house on the screen, away from its sides.
  const float margin = screenWidth * SCREEN_MARGIN;
  const float left = std::max(camera->WorldToScreenPoint(bounds.Min()).x, margin);
  const float right = std::min(camera->WorldToScreenPoint(bounds.Max()).x, screenWidth - margin);
  const Vector2 pixel{(left + right) * 0.5f, camera->WorldToScreenPoint(bounds.center).y};
  const int way = right - left >= MIN_TAP_WIDTH ? 0 : (pixel.x < screenWidth * 0.5f ? -1 : 1);
  if (way == 0) {
    StopWalking(hands);
    if (!hands.TapDone() || now - lastTap_ < TAP_GAP) return false;
    hands.Tap(pixel);
    lastTap_ = now;
    return true;
  }
  if (way != walking_) {
    StopWalking(hands);
    Vector2 button;
    if (!ScreenControls::Center(Pressable(scene, way < 0 ? "btnMoveLeft" : "btnMoveRight"), button))
      return false;
    hands.Hold(Finger::MOVE, button, false);
    walking_ = way;
  }
  return false;
}

bool HomeBot::ScrollIntoView(const engine::Component* view, const engine::Component* control,
                             AutoplayHands& hands) {
  engine::Rect viewRect;
  engine::Rect controlRect;
  if (!ScreenRect(view, viewRect) || !ScreenRect(control, controlRect)) return false;
  const float middle = controlRect.x + controlRect.width * 0.5f;
  const float viewMiddle = viewRect.x + viewRect.width * 0.5f;
  const float low = viewRect.x + VIEW_MARGIN;
  const float high = viewRect.x + viewRect.width - VIEW_MARGIN;
  const bool moving = std::fabs(middle - lastMiddle_) > 0.5f;
  lastMiddle_ = middle;
  if (hands.IsDown(Finger::AIM)) {
    // The stroke ends when the control nears the view's middle or the finger its side.
    const bool there = std::fabs(middle - viewMiddle) < DRAG_STEP;
    // Held still a moment before it lets go, the finger leaves the view at rest.
    if (stillFrames_ > 0 || there || dragAt_.x < low || dragAt_.x > high) {
      hands.Hold(Finger::AIM, dragAt_, true);
      if (++stillFrames_ >= STILL_FRAMES) hands.Release(Finger::AIM);
      return false;
    }
    dragAt_.x += middle > viewMiddle ? -DRAG_STEP : DRAG_STEP;
    hands.Hold(Finger::AIM, dragAt_, true);
    return false;
  }
  // Taps wait for a gliding view to come to rest.
  if (moving) return false;
  // Its middle inside the view is where a tap reaches it.
  if (middle > viewRect.x && middle < viewRect.x + viewRect.width) return true;
  // A new stroke from the side the control is to come from.
  dragAt_ = {middle > viewMiddle ? high : low, viewRect.y + viewRect.height * 0.5f};
  stillFrames_ = 0;
  hands.Hold(Finger::AIM, dragAt_, false);
  return false;
}
