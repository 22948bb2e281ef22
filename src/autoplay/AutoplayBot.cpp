#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "state/GameInfoManager.h"
#include "state/PlayerStats.h"

namespace {

using Finger = AutoplayHands::Finger;
using engine::ScreenView;
using engine::Vector2;

// The names the level's screen gives its panels and controls.
constexpr std::string_view TUTORIAL = "Img-Tutorial";
constexpr std::string_view TUTORIAL_NEXT = "Btn-Next";
constexpr std::string_view TUTORIAL_CLOSE = "Btn-Close";
constexpr std::string_view LOSE_PANEL = "LoseBackground";
constexpr std::string_view REVIVE = "btnRevive";
constexpr std::string_view REVIVE_OFFER = "AdBackground";
constexpr std::string_view REVIVE_YES = "btnAdYes";
constexpr std::string_view RETRY = "btnRetry";
constexpr std::string_view LOSE_HOME = "btnLoseHome";
constexpr std::string_view WIN_PANEL = "WinBackground";
constexpr std::string_view PRIZE_PANEL = "panelPrize";
constexpr std::string_view CLAIM = "btnClaim";
constexpr std::string_view NEXT_LEVEL = "btnNextLevel";
constexpr std::string_view WIN_HOME = "btnWinHome";
constexpr std::string_view WIN_STARS[] = {"Star1", "Star2", "Star3"};
constexpr std::string_view HEALTH_BAR = "HealthBar";
constexpr std::string_view BAR_FILL = "Fill";
constexpr std::string_view AIM_JOYSTICK = "AimJoystick";
constexpr std::string_view MOVE_LEFT = "Btn-MoveLeft";
constexpr std::string_view MOVE_RIGHT = "Btn-MoveRight";
constexpr std::string_view RELOAD = "Btn-Reload";
constexpr std::string_view MINE = "Btn-Mine";
constexpr std::string_view GRENADE = "Btn-Grenade";
constexpr std::string_view SUV = "Btn-SUV";
constexpr std::string_view TRANSFORM = "Btn-Transform";
constexpr std::string_view POWER = "Btn-Power";
constexpr std::string_view COOL_DOWN = "Img-CoolDown";  // the pie over a button that is cooling down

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
// Held towards a side this long without moving (as far as the eye tells), he is at its end.
constexpr float WALL_STILL = 0.01f;
constexpr float WALL_SETTLE = 0.15f;
constexpr int WALL_LOOKS = 2;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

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
  // Levels follow the start-up and the home scene.
  level_ = std::max(0, GetScene().BuildIndex() - 1);
}

void AutoplayBot::LateUpdate() {
  if (finished_) {
    hands.ReleaseAll();
    return;
  }
  const bool looked = --framesToLook_ <= 0;
  if (looked) {
    view_.Look(GetEngine());
    sight_.Look(view_, Now());
    ReadPanels();
    framesToLook_ = LOOK_EVERY;
  }

  if (tutorial_) {
    PlayTutorial(*tutorial_);
  } else if (losing_ || looksDead_) {
    PlayLoss();
  } else if (winning_) {
    PlayWin();
  } else if (sight_.Me().seen) {
    deadSince_ = -1.f;
    reviveTried_ = false;
    PlayFight(looked);
  }
}

void AutoplayBot::ReadPanels() {
  tutorial_ = view_.Find(TUTORIAL);
  losing_ = view_.Find(LOSE_PANEL) || view_.Find(REVIVE_OFFER);
  winning_ = view_.Find(WIN_PANEL) != nullptr;
  aimStick_ = view_.Find(AIM_JOYSTICK);
  // The vitals' health bar on the screen, not one over a head in the world: empty, he lies dead.
  looksDead_ = false;
  for (const Element& bar : view_.Elements()) {
    if (bar.name != HEALTH_BAR || bar.figure != 0) continue;
    for (const Element& fill : view_.Elements()) {
      if (fill.name != BAR_FILL || !view_.IsWithin(fill, bar)) continue;
      looksDead_ = fill.fill <= 0.f;
      return;
    }
  }
}

void AutoplayBot::PlayTutorial(const Element& tutorial) {
  HoldMove(Move::NONE);
  hands.Release(Finger::AIM);
  // Page through it as a reader would, then close it.
  const Element* next = view_.Pressable(TUTORIAL_NEXT);
  if (next && view_.IsWithin(*next, tutorial)) {
    TapElement(next, READING_GAP);
  } else {
    TapButton(TUTORIAL_CLOSE, READING_GAP);
  }
}

void AutoplayBot::PlayLoss() {
  HoldMove(Move::NONE);
  hands.Release(Finger::AIM);
  if (deadSince_ < 0.f) deadSince_ = Now();
  const bool offer = view_.Find(REVIVE_OFFER) != nullptr;
  if (!reviveTried_ && (offer || view_.Pressable(REVIVE))) {
    if (offer) {
      if (TapButton(REVIVE_YES)) {
        reviveTried_ = true;
        reviveAskedAt_ = Now();
      }
    } else {
      TapButton(REVIVE);
    }
    return;
  }
  if (reviveTried_) {
    // Waiting for the advertisement: he stands up again, or the offer is withdrawn. An ad not yet
    // loaded shows nothing: ask again now and then, as a player would.
    const bool offerGone = !view_.Find(REVIVE) && !offer;
    if (offerGone || Now() - reviveAskedAt_ > AD_PATIENCE) {
      Finish(false);
    } else if (offer) {
      TapButton(REVIVE_YES, AD_RETRY_GAP);
    }
    return;
  }
  const bool loseButtons = view_.Find(RETRY) || view_.Find(LOSE_HOME);
  if (loseButtons || Now() - deadSince_ > LOSS_PATIENCE) Finish(false);
}

void AutoplayBot::PlayWin() {
  HoldMove(Move::NONE);
  hands.Release(Finger::AIM);
  if (winPanelSince_ < 0.f) winPanelSince_ = Now();
  // The stars pop in one after another: the most seen at once is the win's.
  int stars = 0;
  for (std::string_view star : WIN_STARS) {
    const Element* shown = view_.Find(star);
    if (!shown) continue;
    const engine::Rect rect = view_.RectOf(*shown);
    if (rect.width > 1.f && rect.height > 1.f) ++stars;
  }
  stars_ = std::max(stars_, stars);
  if (view_.Find(PRIZE_PANEL)) {
    // The wheel turns until the claim button wakes up.
    TapButton(CLAIM);
  } else if (view_.Find(NEXT_LEVEL) || view_.Find(WIN_HOME)) {
    Finish(true);
    return;
  }
  if (Now() - winPanelSince_ > WIN_PATIENCE) Finish(true);
}

void AutoplayBot::PlayFight(bool looked) {
  if (looked) LearnWalls();
  Aim();
  Walk();
  // The buttons wait for a fresh look: a person presses them on what he has just seen.
  if (looked) UseButtons();
}

void AutoplayBot::LearnWalls() {
  const float x = sight_.Me().position.x;
  const bool still = std::fabs(x - lastX_) < WALL_STILL;
  lastX_ = x;
  // The SUV reads the movement itself, and drives where it can.
  if (moving_ == Move::NONE || sight_.SeesSuv() || Now() - movingSince_ < WALL_SETTLE) {
    stillLooks_ = 0;
    return;
  }
  stillLooks_ = still ? stillLooks_ + 1 : 0;
  if (stillLooks_ < WALL_LOOKS) return;
  if (moving_ == Move::LEFT) minX_ = x;
  if (moving_ == Move::RIGHT) maxX_ = x;
}

const AutoplaySight::Enemy* AutoplayBot::NearestEnemy() const {
  const Vector2 me = sight_.Me().position;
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
  // Shots leave the muzzle along the gun: aiming from the muzzle where it is now puts the next
  // shots on the target once the arm has turned. A gun at rest turns about the shoulder.
  const AutoplaySight::Hero& me = sight_.Me();
  Vector2 origin = me.position;
  if (me.hasGun && (me.inMachine || (!me.reloading && hands.IsDown(Finger::AIM)))) {
    origin = me.muzzle;
  } else if (!me.inMachine) {
    origin = me.shoulder;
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
  if (!aimStick_) return;
  const engine::Rect stick = view_.RectOf(*aimStick_);
  const Vector2 toward = target - origin;
  const float length = Length(toward);
  if (stick.width <= 0.f || length < 1e-4f) return;
  const float radius = stick.width * 0.5f * AIM_REACH;
  const Vector2 middle = ScreenView::Middle(stick);
  // Screen pixels grow downwards.
  hands.Hold(Finger::AIM, {middle.x + toward.x / length * radius, middle.y - toward.y / length * radius},
             true);
  lastAim_ = Now();
}

void AutoplayBot::Walk() {
  const float x = sight_.Me().position.x;
  // The nearest threat on each side: a walker whose strike is about to reach.
  bool threatLeft = false;
  bool threatRight = false;
  for (const AutoplaySight::Enemy& enemy : sight_.Enemies()) {
    if (enemy.isAirborne) continue;
    const float dx = enemy.position.x - x;
    if (std::fabs(dx) > ENEMY_REACH + KEEP_AWAY) continue;
    (dx < 0.f ? threatLeft : threatRight) = true;
  }
  const bool roomLeft = x - WALL_MARGIN > minX_;
  const bool roomRight = x + WALL_MARGIN < maxX_;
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
    if (pickUp.x < minX_ - PICK_UP_REACH || pickUp.x > maxX_ + PICK_UP_REACH) continue;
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
  const AutoplaySight::Hero& me = sight_.Me();
  const std::vector<AutoplaySight::Enemy>& enemies = sight_.Enemies();
  const AutoplaySight::Enemy* nearest = NearestEnemy();
  const float nearestDistance = nearest ? Length(nearest->aimPoint - me.position) : 1e9f;
  bool boss = false;
  bool grenadeTarget = false;
  bool mineTarget = false;
  for (const AutoplaySight::Enemy& enemy : enemies) {
    boss = boss || enemy.isBoss;
    if (enemy.isAirborne) continue;
    const float dx = enemy.position.x - me.position.x;
    const float ahead = me.facingRight ? dx : -dx;
    if (ahead >= GRENADE_MIN && ahead <= GRENADE_MAX) grenadeTarget = true;
    if (std::fabs(dx) <= MINE_RANGE) mineTarget = true;
  }

  // Reload in a quiet moment rather than run dry in a fight.
  if (!me.inMachine && !me.reloading && me.bullets < me.clip) {
    const bool quiet = enemies.empty() && !sight_.HasEgg();
    const bool low = me.bullets * 4 <= me.clip && nearestDistance > GRENADE_MAX;
    if ((quiet || low) && TapButton(RELOAD)) return;
  }
  if (enemies.empty()) return;
  const bool big = enemies.size() >= CROWD || boss;
  if (big && !me.inMachine && TapButton(TRANSFORM)) return;
  if (!me.inMachine && TapButton(POWER)) return;
  if (grenadeTarget && TapButton(GRENADE)) return;
  if (mineTarget && TapButton(MINE)) return;
  if (big && !sight_.SeesSuv()) TapButton(SUV);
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
  const Element* button = view_.Find(move == Move::LEFT ? MOVE_LEFT : MOVE_RIGHT);
  if (!button) return;
  const engine::Rect rect = view_.RectOf(*button);
  if (rect.width <= 0.f) return;
  hands.Hold(Finger::MOVE, ScreenView::Middle(rect), false);
  moving_ = move;
  movingSince_ = Now();
}

bool AutoplayBot::Ready(std::string_view name) const {
  const Element* button = view_.Pressable(name);
  if (!button || view_.RectOf(*button).width <= 0.f) return false;
  // A cooling button shows its pie: no need to try a finger on it.
  for (const Element& element : view_.Elements()) {
    if (element.name == COOL_DOWN && view_.IsWithin(element, *button)) return false;
  }
  return view_.Reaches(*button);
}

bool AutoplayBot::TapButton(std::string_view name, float gap) {
  if (!hands.TapDone() || Now() - lastTap_ < gap || !Ready(name)) return false;
  return TapElement(view_.Pressable(name), gap);
}

bool AutoplayBot::TapElement(const Element* element, float gap) {
  if (!element || !element->interactable || !hands.TapDone() || Now() - lastTap_ < gap) return false;
  const engine::Rect rect = view_.RectOf(*element);
  if (rect.width <= 0.f || rect.height <= 0.f) return false;
  hands.Tap(ScreenView::Middle(rect));
  lastTap_ = Now();
  return true;
}

bool AutoplayBot::WaitsForNetwork() const { return !finished_ && reviveTried_ && losing_; }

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
