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
constexpr const char* SKILL_CELLS[] = {"Skill Health", "Skill Magic", "Skill Health Regeneration"};
constexpr const char* ABILITY_CELLS[] = {"Ability Mine", "Ability Grenade", "Ability SUV"};
constexpr int SECONDS_A_DAY = 24 * 60 * 60;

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
  taps_.Reset(now);
  lastBuy_ = -1000.f;
  walking_ = 0;
  rewardTapped_ = false;
  skill_ = 0;
  errandBegun_ = false;
  bought_ = 0;
  sold_ = 0;
  equipped_ = 0;
}

std::string HomeBot::ErrandName() const {
  switch (errand_) {
    case Errand::TUTORIAL:
      return "the home tutorial";
    case Errand::DAILY_REWARD:
      return "the daily reward";
    case Errand::SKILLS:
      return "the skills";
    case Errand::OUTFIT:
    case Errand::REOUTFIT:
      return "the inventory";
    case Errand::SHOP:
      return "the shop";
    case Errand::ABILITIES:
      return "the abilities";
    case Errand::MINER:
      return "the miner";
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
  if ((errand_ == Errand::OUTFIT || errand_ == Errand::REOUTFIT) && errandBegun_) {
    sold_ += outfit_.Sold();
    equipped_ += outfit_.Equipped();
  }
  if (errand_ == Errand::SHOP && errandBegun_) bought_ += shopping_.Bought();
  if (taps_.Dragging()) taps_.LetGo();
  errand_ = static_cast<Errand>(static_cast<int>(errand_) + 1);
  errandSince_ = now;
  errandBegun_ = false;
  skill_ = 0;
}

bool HomeBot::Tap(const engine::Component* control) { return taps_.Tap(control); }

void HomeBot::StopWalking(AutoplayHands& hands) {
  if (walking_ != 0) hands.Release(Finger::MOVE);
  walking_ = 0;
}

void HomeBot::Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel) {
  if (errand_ == Errand::GONE) return;
  taps_.Look(scene, hands, now);
  // A home of one level button: the wanted level's, else the first.
  if (!FindObject(scene, "HouseMap")) {
    hasMap_ = false;
    const engine::Button* level =
        ScreenControls::ButtonLabelled(scene, engine::TextFormat::Format("LEVEL {0}", wantedLevel));
    if (!level) level = ScreenControls::ButtonLabelled(scene, "LEVEL 1");
    if (level && Tap(level)) errand_ = Errand::GONE;
    return;
  }
  hasMap_ = true;
  // Whatever the errand, a pause panel or the tutorial comes first.
  if (const engine::Button* resume = Pressable(scene, "btnResume")) {
    Tap(resume);
    return;
  }
  if (errand_ != Errand::TUTORIAL && Shown(scene, "imgTutorial")) {
    PlayTutorial(scene);
    return;
  }
  if (errand_ != Errand::MAP && now - errandSince_ > ERRAND_PATIENCE) {
    // Given up: whatever it left open closes first, then the next errand.
    StopWalking(hands);
    if (taps_.Dragging()) taps_.LetGo();
    for (const char* close : {"panelUpgradeSell/btnCloseDetail", "panelSkillUpgrade/btnCloseDetail",
                              "panelAbilityUpgrade/btnCloseDetail", "panelUnlockRow/btnCloseDetail",
                              "btnCloseHome", "btnCloseShop", "btnCloseGym", "btnCloseMiner"}) {
      if (taps_.Shown(close)) {
        taps_.TapShown(close);
        return;
      }
    }
    if (const engine::GameObject* shop = taps_.Shown("PanelShop")) {
      for (int i = 0; i < shop->transform->ChildCount(); ++i) {
        const engine::GameObject* detail = shop->transform->GetChild(i)->gameObject;
        if (detail->ActiveInHierarchy() && detail->name.starts_with("Detail-")) {
          taps_.Tap(detail->FindChild("btnCloseDetail") ? detail->FindChild("btnCloseDetail")->transform
                                                        : nullptr);
          return;
        }
      }
    }
    Next(now);
  }
  switch (errand_) {
    case Errand::TUTORIAL:
      if (!Shown(scene, "imgTutorial")) return Next(now);
      return PlayTutorial(scene);
    case Errand::DAILY_REWARD:
      return PlayDailyReward(scene);
    case Errand::SKILLS:
      return PlaySkills(scene);
    case Errand::OUTFIT:
    case Errand::REOUTFIT:
      return PlayOutfit(scene);
    case Errand::SHOP:
      return PlayShop(scene);
    case Errand::ABILITIES:
      return PlayAbilities(scene);
    case Errand::MINER:
      return PlayMiner(scene);
    case Errand::GYM:
      return PlayGym(scene);
    case Errand::MAP:
      return PlayMap(scene, wantedLevel);
    case Errand::GONE:
      return;
  }
}

void HomeBot::PlayTutorial(const engine::Scene& scene) {
  // Read each message, then close.
  if (const engine::Button* next = Pressable(scene, "btnNextHomeTutorial")) {
    Tap(next);
  } else {
    Tap(Pressable(scene, "btnCloseHomeTutorial"));
  }
}

void HomeBot::PlayDailyReward(const engine::Scene& scene) {
  if (Shown(scene, "panelDailyReward")) {
    // The free reward if it is still there, then the panel closes.
    const engine::Button* free = Pressable(scene, "btnGetFree");
    if (free && !rewardTapped_) {
      if (Tap(free)) rewardTapped_ = true;
    } else if (Tap(Pressable(scene, "btnCloseDailyReward"))) {
      Next(taps_.Now());
    }
    return;
  }
  if (Shown(scene, "imgDailyAlert") && !rewardTapped_) {
    Tap(Pressable(scene, "btnDailyReward"));
    return;
  }
  Next(taps_.Now());
}

void HomeBot::PlaySkills(const engine::Scene& scene) {
  // No points to spend: nothing to raise on the tab.
  if (Shown(scene, "panelSkills") && !Shown(scene, "panelSkillUpgrade") && !Shown(scene, "textSkillPoints")) {
    skill_ = std::size(SKILL_CELLS);
  }
  PlayCells(scene, "btnSkill", "panelSkills", SKILL_CELLS, std::size(SKILL_CELLS), "panelSkillUpgrade",
            "btnSkillUpgrade");
}

void HomeBot::PlayAbilities(const engine::Scene& scene) {
  if (Saving()) return Next(taps_.Now());
  PlayCells(scene, "btnAbility", "panelAbilities", ABILITY_CELLS, std::size(ABILITY_CELLS),
            "panelAbilityUpgrade", "btnAbilityUpgrade");
}

void HomeBot::PlayCells(const engine::Scene& scene, const char* tab, const char* page,
                        const char* const* cells, std::size_t count, const char* detail,
                        const char* upgrade) {
  // A home panel without the tab has nothing to raise there.
  if (!scene.Find(tab)) return Next(taps_.Now());
  if (Shown(scene, detail)) {
    if (taps_.Now() - lastBuy_ < UPGRADE_GAP) return;
    if (const engine::Button* press = Pressable(scene, upgrade)) {
      if (Tap(press)) lastBuy_ = taps_.Now();
    } else if (taps_.TapShown(std::string(detail) + "/btnCloseDetail")) {
      // Nothing left to pay with, or at its top: the next cell.
      ++skill_;
    }
    return;
  }
  if (Shown(scene, page)) {
    while (skill_ < count) {
      const engine::Component* cell = Shown(scene, cells[skill_]);
      const engine::Transform* lock = cell ? cell->transform->Find("ImgLock") : nullptr;
      if (cell && !(lock && lock->gameObject->ActiveInHierarchy())) {
        Tap(cell);
        return;
      }
      ++skill_;
    }
    if (Tap(Pressable(scene, "btnCloseHome"))) Next(taps_.Now());
    return;
  }
  if (Shown(scene, "panelHome")) {
    Tap(Pressable(scene, tab));
    return;
  }
  OpenHouse(scene, "Home", taps_.Hands());
}

void HomeBot::PlayOutfit(const engine::Scene& scene) {
  // What the shop sold is put on in a second look at the inventory; nothing bought, nothing to do.
  if (errand_ == Errand::REOUTFIT && shopping_.Bought() == 0) return Next(taps_.Now());
  if (!errandBegun_) {
    outfit_.Begin();
    errandBegun_ = true;
  }
  if (outfit_.Play(taps_)) return Next(taps_.Now());
  if (!Shown(scene, "panelHome")) OpenHouse(scene, "Home", taps_.Hands());
}

void HomeBot::PlayShop(const engine::Scene& scene) {
  if (!errandBegun_) {
    shopping_.Begin({outfit_.HandDamage(), outfit_.EmptySlots()});
    errandBegun_ = true;
  }
  if (shopping_.Play(taps_)) return Next(taps_.Now());
  if (!Shown(scene, "PanelShop")) OpenHouse(scene, "Shop", taps_.Hands());
}

bool HomeBot::NewDaySoon() const {
  const int second = (localTime_.hour * 60 + localTime_.minute) * 60 + localTime_.second;
  return SECONDS_A_DAY - second <= static_cast<int>(MINER_HOURS * 60 * 60);
}

void HomeBot::PlayMiner(const engine::Scene& scene) {
  if (Saving() || !NewDaySoon()) return Next(taps_.Now());
  if (Shown(scene, "panelMiner")) {
    if (taps_.Now() - lastBuy_ < UPGRADE_GAP) return;
    const engine::Button* upgrade = Pressable(scene, "btnUpgradeMiner");
    if (upgrade && taps_.NumberAt("textCoinPriceMiner", MINER_MOST_PRICE + 1) <= MINER_MOST_PRICE) {
      if (Tap(upgrade)) lastBuy_ = taps_.Now();
    } else if (Tap(Pressable(scene, "btnCloseMiner"))) {
      Next(taps_.Now());
    }
    return;
  }
  OpenHouse(scene, "Miner", taps_.Hands());
}

void HomeBot::PlayGym(const engine::Scene& scene) {
  if (Saving()) return Next(taps_.Now());
  if (Shown(scene, "panelGym")) {
    // Train while the coins last: the buy button takes a tap only when they do.
    if (taps_.Now() - lastBuy_ < UPGRADE_GAP) return;
    if (const engine::Button* buy = Pressable(scene, "btnBuyGym")) {
      if (Tap(buy)) lastBuy_ = taps_.Now();
    } else if (Tap(Pressable(scene, "btnCloseGym"))) {
      Next(taps_.Now());
    }
    return;
  }
  OpenHouse(scene, "Gym", taps_.Hands());
}

void HomeBot::PlayMap(const engine::Scene& scene, int wantedLevel) {
  if (Shown(scene, "forestBackground")) {
    const engine::Button* level = Pressable(scene, ("Level" + std::to_string(wantedLevel)).c_str());
    if (!level) return;
    if (!ScrollIntoView(Shown(scene, "forestBackground"), level, taps_.Hands())) return;
    if (Tap(level)) errand_ = Errand::GONE;
    return;
  }
  if (Shown(scene, "panelMap")) {
    Tap(Pressable(scene, "btnMapForest"));
    return;
  }
  OpenHouse(scene, "Map", taps_.Hands());
}

bool HomeBot::OpenHouse(const engine::Scene& scene, const char* house, AutoplayHands& hands) {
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
    return taps_.Tap(pixel);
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
