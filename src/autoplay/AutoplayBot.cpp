#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "autoplay/ScreenControls.h"
#include "controls/ButtonController.h"
#include "controls/FunctionButtonController.h"
#include "controls/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelManager.h"
#include "player/MachineGunController.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "state/GameInfoManager.h"
#include "state/PlayerStats.h"

namespace {

using Finger = AutoplayHands::Finger;
using engine::Vector2;

// A typical bullet's speed, to lead a moving target by its flight time.
constexpr float BULLET_SPEED = 24.f;
// Enemies further than this are not worth a grenade; nearer than the first, one would hit the thrower's feet.
constexpr float GRENADE_MIN = 1.5f;
constexpr float GRENADE_MAX = 7.f;
constexpr float MINE_RANGE = 4.f;
// The supply egg is shot while no enemy is nearer than this.
constexpr float EGG_WHEN_CLEAR = 5.f;
// Enough enemies at once for the big abilities.
constexpr std::size_t CROWD = 3;
// A movement button is not pressed again this soon after letting it go: that would be a jump.
constexpr float NO_DOUBLE_TAP = 0.3f;

bool Visible(const engine::Component* control) { return control && control->gameObject->ActiveInHierarchy(); }

// A control that a tap would reach and that would take it.
bool Pressable(const engine::Component* control) {
  if (!Visible(control)) return false;
  const auto* button = control->gameObject->GetComponent<engine::Button>();
  return !button || button->IsInteractable();
}

// An action button without its cool-down overlay over it. The overlay is the cheaper look.
bool Ready(const FunctionButtonController* button) {
  if (!button || (button->btnDisable && button->btnDisable->gameObject->ActiveInHierarchy())) return false;
  return Pressable(button);
}

bool AbilityReady(const FunctionButtonController* button, const StickmanController& stickman) {
  return button && stickman.magic >= button->magicPoints && Ready(button);
}

bool NameHas(std::string_view name, std::string_view word) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::search(name.begin(), name.end(), word.begin(), word.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

// The pressable buttons under root, other than except; one whose name has word first.
const engine::Button* FindButtonUnder(const engine::Component* root, const engine::Button* except,
                                      std::string_view word) {
  if (!root) return nullptr;
  const engine::Button* first = nullptr;
  std::vector<engine::Button*> buttons;
  root->gameObject->GetComponentsInChildren(buttons);
  for (const engine::Button* button : buttons) {
    if (button == except || !Pressable(button)) continue;
    if (!word.empty() && NameHas(button->gameObject->name, word)) return button;
    if (!first) first = button;
  }
  return first;
}

bool TakesPointers(const engine::GameObject& object) {
  for (const auto& component : object.Components()) {
    if (dynamic_cast<const engine::PointerHandler*>(component.get())) return true;
  }
  return false;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Experience that finishes a player level, for a record at that level.
float LevelExp(const GameInfo& record, int level) {
  PlayerStats stats{record};
  stats.level = level;
  return stats.GetCurrentLevelExp();
}

}  // namespace

float AutoplayBot::Now() const { return static_cast<float>(GetTime().time); }

void AutoplayBot::Start() {
  if (const GameInfoManager* info = GameInfoManager::Instance) {
    startCoins_ = info->totalCoins;
    startBrains_ = info->totalBrains;
    startLevel_ = info->level;
    startExp_ = info->exp;
  }
  if (const LevelManager* manager = LevelManager::Instance) level_ = manager->level;
  FindControls();
}

void AutoplayBot::FindControls() {
  for (const auto& object : GetScene().Objects()) {
    // The controls all take pointer events; most objects take none.
    if (!TakesPointers(*object)) continue;
    if (auto* move = object->GetComponent<ButtonController>()) {
      if (move->direction == "left") moveLeft_ = move;
      if (move->direction == "right") moveRight_ = move;
    }
    if (auto* button = object->GetComponent<FunctionButtonController>()) {
      const std::string& name = button->buttonName;
      if (name == FunctionButtonController::RELOAD) reload_ = button;
      if (name == FunctionButtonController::MINE) mine_ = button;
      if (name == FunctionButtonController::GRENADE) grenade_ = button;
      if (name == FunctionButtonController::SUV) suv_ = button;
      if (name == FunctionButtonController::TRANSFORM) transform_ = button;
      if (name == FunctionButtonController::POWER) power_ = button;
    }
    if (!aimJoystick_) aimJoystick_ = object->GetComponent<engine::Joystick>();
  }
  if (RightHandController::Instance && RightHandController::Instance->joyStick) {
    aimJoystick_ = RightHandController::Instance->joyStick;
  }
  aimRect_ = aimJoystick_ ? aimJoystick_->gameObject->GetComponent<engine::RectTransform>() : nullptr;
}

void AutoplayBot::LateUpdate() {
  if (finished_) {
    hands.ReleaseAll();
    return;
  }
  const StickmanController* stickman = StickmanController::Instance;
  const LevelManager* manager = LevelManager::Instance;
  if (!stickman || !manager) return;
  if (stickman->isGround) groundY_ = stickman->transform->Position().y;
  const bool looked = --framesToLook_ <= 0;
  if (looked) {
    sight_.Look(GetScene(), groundY_, Now());
    framesToLook_ = LOOK_EVERY;
  }

  const TutorialManager* tutorial = TutorialManager::Instance;
  if (tutorial && Visible(tutorial->imgTutorial)) {
    PlayTutorial();
  } else if (stickman->isDead || manager->isLose) {
    PlayLoss();
  } else if (Visible(manager->WinBackground) || (!manager->WinBackground && manager->isWon)) {
    PlayWin();
  } else {
    deadSince_ = -1.f;
    reviveTried_ = false;
    PlayFight(looked);
  }
}

void AutoplayBot::PlayTutorial() {
  HoldMove(Move::NONE);
  hands.Release(Finger::AIM);
  const TutorialManager& tutorial = *TutorialManager::Instance;
  // Page through it as a reader would, then close it.
  if (Pressable(tutorial.btnNext)) {
    TapControl(tutorial.btnNext, READING_GAP);
  } else {
    TapControl(FindButtonUnder(tutorial.imgTutorial, tutorial.btnNext, "close"), READING_GAP);
  }
}

void AutoplayBot::PlayLoss() {
  HoldMove(Move::NONE);
  hands.Release(Finger::AIM);
  const LevelManager& manager = *LevelManager::Instance;
  if (deadSince_ < 0.f) deadSince_ = Now();
  if (!reviveTried_ && Pressable(manager.btnRevive)) {
    if (Visible(manager.AdBackground)) {
      if (TapControl(FindButtonUnder(manager.AdBackground, nullptr, "yes"))) {
        reviveTried_ = true;
        reviveAskedAt_ = Now();
      }
    } else {
      TapControl(manager.btnRevive);
    }
    return;
  }
  if (reviveTried_) {
    // Waiting for the advertisement: he stands up again, or the offer is withdrawn. An ad not yet
    // loaded shows nothing: ask again now and then, as a player would.
    const bool offerGone = !Visible(manager.btnRevive) && !Visible(manager.AdBackground);
    if (offerGone || Now() - reviveAskedAt_ > AD_PATIENCE) {
      Finish(false);
    } else if (Visible(manager.AdBackground)) {
      TapControl(FindButtonUnder(manager.AdBackground, nullptr, "yes"), AD_RETRY_GAP);
    }
    return;
  }
  const bool loseButtons = Visible(manager.btnRetry) || Visible(manager.btnLoseHome);
  if (loseButtons || Now() - deadSince_ > LOSS_PATIENCE) Finish(false);
}

void AutoplayBot::PlayWin() {
  HoldMove(Move::NONE);
  hands.Release(Finger::AIM);
  const LevelManager& manager = *LevelManager::Instance;
  if (winPanelSince_ < 0.f) {
    winPanelSince_ = Now();
    stars_ = manager.GetLevelStars();
  }
  if (Visible(manager.panelPrize)) {
    // The wheel turns until the claim button wakes up.
    if (Pressable(manager.btnClaim)) TapControl(manager.btnClaim);
  } else if (Visible(manager.btnNextLevel) || Visible(manager.btnWinHome)) {
    Finish(true);
    return;
  }
  if (Now() - winPanelSince_ > WIN_PATIENCE) Finish(true);
}

void AutoplayBot::PlayFight(bool looked) {
  Aim();
  Walk();
  // The buttons wait for a fresh look: a person presses them on what he has just seen.
  if (looked) UseButtons();
}

const AutoplaySight::Enemy* AutoplayBot::NearestEnemy() const {
  const Vector2 me = Flat(StickmanController::Instance->transform->Position());
  const AutoplaySight::Enemy* nearest = nullptr;
  float best = 0.f;
  for (const AutoplaySight::Enemy& enemy : sight_.Enemies()) {
    const float distance = Length(enemy.aimPoint - me);
    if (!nearest || distance < best) {
      nearest = &enemy;
      best = distance;
    }
  }
  return nearest;
}

void AutoplayBot::Aim() {
  // Shots leave the muzzle along the stick: aiming from the muzzle where it is now puts the next
  // shots on the target once the arm has turned.
  const StickmanController& stickman = *StickmanController::Instance;
  Vector2 origin = Flat(stickman.transform->Position());
  const RightHandController* arm = RightHandController::Instance;
  if (stickman.machineRightGun != machineGunObject_) {
    machineGunObject_ = stickman.machineRightGun;
    machineGun_ = machineGunObject_ ? machineGunObject_->GetComponent<MachineGunController>() : nullptr;
  }
  if (stickman.isTransformedToMachine && machineGun_ && machineGun_->bulletPos) {
    origin = Flat(machineGun_->bulletPos->Position());
  } else if (arm && arm->bulletPos && !arm->isReloading && arm->joyStick && arm->joyStick->IsHeld()) {
    origin = Flat(arm->bulletPos->Position());
  } else if (arm && arm->shootPos) {
    origin = Flat(arm->shootPos->Position());
  }

  const AutoplaySight::Enemy* enemy = NearestEnemy();
  Vector2 target{};
  if (sight_.HasEgg() && (!enemy || Length(enemy->aimPoint - origin) > EGG_WHEN_CLEAR)) {
    target = sight_.EggPosition();
  } else if (enemy) {
    // Lead a moving enemy by the bullet's flight time, and by the time since it was seen.
    const float flight = Length(enemy->aimPoint - origin) / BULLET_SPEED;
    target = enemy->aimPoint + enemy->velocity * (flight + (Now() - sight_.LookTime()));
  } else {
    hands.Release(Finger::AIM);
    return;
  }
  // A finger follows its target a few times a second, not every frame.
  if (hands.IsDown(Finger::AIM) && Now() - lastAim_ < AIM_GAP) return;
  if (!aimRect_) return;
  const engine::Rect stick = aimRect_->ScreenRect();
  const Vector2 toward = target - origin;
  const float length = Length(toward);
  if (stick.width <= 0.f || length < 1e-4f) return;
  const float radius = stick.width * 0.5f * AIM_REACH;
  const Vector2 middle{stick.x + stick.width * 0.5f, stick.y + stick.height * 0.5f};
  // Screen pixels grow downwards.
  hands.Hold(Finger::AIM, {middle.x + toward.x / length * radius, middle.y - toward.y / length * radius},
             true);
  lastAim_ = Now();
}

void AutoplayBot::Walk() {
  const StickmanController& stickman = *StickmanController::Instance;
  const float x = stickman.transform->Position().x;
  // The nearest threat on each side: a walker whose strike is about to reach.
  bool threatLeft = false;
  bool threatRight = false;
  for (const AutoplaySight::Enemy& enemy : sight_.Enemies()) {
    if (enemy.isAirborne) continue;
    const float dx = enemy.position.x - x;
    if (std::fabs(dx) > ENEMY_REACH + KEEP_AWAY) continue;
    (dx < 0.f ? threatLeft : threatRight) = true;
  }
  const bool roomLeft = x - WALL_MARGIN > stickman.minPosX;
  const bool roomRight = x + WALL_MARGIN < stickman.maxPosX;
  if (threatRight != threatLeft) {
    if (threatRight && roomLeft) return HoldMove(Move::LEFT);
    if (threatLeft && roomRight) return HoldMove(Move::RIGHT);
  }
  if (threatLeft || threatRight) return HoldMove(Move::NONE);

  // The nearest pick-up within reach of the walk, if the way there is clear of enemies. Every way
  // starts where he stands: only the nearest walker on each side can be in it.
  bool walkerLeft = false;
  bool walkerRight = false;
  float nearestLeft = 0.f;
  float nearestRight = 0.f;
  for (const AutoplaySight::Enemy& enemy : sight_.Enemies()) {
    if (enemy.isAirborne) continue;
    const float ex = enemy.position.x;
    if (ex <= x) {
      if (!walkerLeft || ex > nearestLeft) nearestLeft = ex;
      walkerLeft = true;
    } else {
      if (!walkerRight || ex < nearestRight) nearestRight = ex;
      walkerRight = true;
    }
  }
  const float margin = ENEMY_REACH + SAFE_WALK;
  const Vector2* best = nullptr;
  for (const Vector2& pickUp : sight_.PickUps()) {
    if (pickUp.x < stickman.minPosX - PICK_UP_REACH || pickUp.x > stickman.maxPosX + PICK_UP_REACH) continue;
    const float low = std::min(x, pickUp.x);
    const float high = std::max(x, pickUp.x);
    const bool clear = !(walkerLeft && nearestLeft > low - margin && nearestLeft < high + margin) &&
                       !(walkerRight && nearestRight > low - margin && nearestRight < high + margin);
    if (clear && (!best || std::fabs(pickUp.x - x) < std::fabs(best->x - x))) best = &pickUp;
  }
  if (!best || std::fabs(best->x - x) <= PICK_UP_REACH) return HoldMove(Move::NONE);
  HoldMove(best->x < x ? Move::LEFT : Move::RIGHT);
}

void AutoplayBot::UseButtons() {
  // Every choice here is a tap: none can be made while the tapping finger is busy.
  if (!hands.TapDone() || Now() - lastTap_ < TAP_GAP) return;
  const StickmanController& stickman = *StickmanController::Instance;
  const Vector2 me = Flat(stickman.transform->Position());
  const std::vector<AutoplaySight::Enemy>& enemies = sight_.Enemies();
  const AutoplaySight::Enemy* nearest = NearestEnemy();
  const float nearestDistance = nearest ? Length(nearest->aimPoint - me) : 1e9f;
  bool boss = false;
  bool grenadeTarget = false;
  bool mineTarget = false;
  for (const AutoplaySight::Enemy& enemy : enemies) {
    boss = boss || enemy.isBoss;
    if (enemy.isAirborne) continue;
    const float dx = enemy.position.x - me.x;
    const float ahead = stickman.isFacingRight ? dx : -dx;
    if (ahead >= GRENADE_MIN && ahead <= GRENADE_MAX) grenadeTarget = true;
    if (std::fabs(dx) <= MINE_RANGE) mineTarget = true;
  }

  // Reload in a quiet moment rather than run dry in a fight.
  const RightHandController* arm = RightHandController::Instance;
  if (arm && !stickman.isTransformedToMachine && !arm->isReloading &&
      arm->remainingBulletCount < arm->clipCount) {
    const bool quiet = enemies.empty() && !sight_.HasEgg();
    const bool low = arm->remainingBulletCount * 4 <= arm->clipCount && nearestDistance > GRENADE_MAX;
    if ((quiet || low) && Ready(reload_) && TapControl(reload_)) return;
  }
  if (enemies.empty()) return;
  if ((enemies.size() >= CROWD || boss) && !stickman.isTransformedToMachine && Ready(transform_) &&
      TapControl(transform_)) {
    return;
  }
  if (!stickman.isTransformedToMachine && Ready(power_) && TapControl(power_)) return;
  if (grenadeTarget && AbilityReady(grenade_, stickman) && TapControl(grenade_)) return;
  if (mineTarget && AbilityReady(mine_, stickman) && TapControl(mine_)) return;
  if ((enemies.size() >= CROWD || boss) && !stickman.isUsingSUV && AbilityReady(suv_, stickman))
    TapControl(suv_);
}

void AutoplayBot::HoldMove(Move move) {
  if (move == moving_) return;
  if (moving_ != Move::NONE) {
    lastMove_ = moving_;
    lastMoveEnd_ = Now();
    hands.Release(Finger::MOVE);
    moving_ = Move::NONE;
  }
  if (move == Move::NONE) return;
  if (move == lastMove_ && Now() - lastMoveEnd_ < NO_DOUBLE_TAP) return;
  const ButtonController* button = move == Move::LEFT ? moveLeft_ : moveRight_;
  Vector2 pixel;
  if (!Visible(button) || !ScreenControls::Center(button, pixel)) return;
  hands.Hold(Finger::MOVE, pixel, false);
  moving_ = move;
}

bool AutoplayBot::TapControl(const engine::Component* control, float gap) {
  if (!Pressable(control) || !hands.TapDone() || Now() - lastTap_ < gap) return false;
  Vector2 pixel;
  if (!ScreenControls::Center(control, pixel)) return false;
  hands.Tap(pixel);
  lastTap_ = Now();
  return true;
}

bool AutoplayBot::WaitsForNetwork() const {
  return !finished_ && reviveTried_ && StickmanController::Instance && StickmanController::Instance->isDead;
}

void AutoplayBot::Finish(bool won) {
  finished_ = true;
  won_ = won;
  if (!won) stars_ = 0;
  hands.ReleaseAll();
}

AutoplayResult AutoplayBot::Result() const {
  AutoplayResult result;
  result.level = level_;
  result.ended = finished_;
  result.won = won_;
  result.stars = won_ ? stars_ : 0;
  if (const GameInfoManager* info = GameInfoManager::Instance) {
    result.coins = info->totalCoins - startCoins_;
    result.brains = info->totalBrains - startBrains_;
    float gained = info->exp - startExp_;
    for (int level = startLevel_; level < info->level; ++level) gained += LevelExp(*info, level);
    result.exp = gained;
  }
  return result;
}
