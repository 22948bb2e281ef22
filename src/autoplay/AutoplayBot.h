#pragma once
// A player that plays a level by itself through the screen's controls, as a person would: it holds
// the aiming joystick towards the nearest enemy (his head when it can), walks to coins and brains
// lying on the ground and away from enemies about to strike, shoots the supply egg, reloads, uses
// the abilities when they are ready, closes the first level's tutorial, claims the prize wheel,
// takes the revive when it is offered, and knows when the level is over.
//
// It reads the game only through the screen view (what is drawn and what the interface shows) and
// acts only through fingers on the screen. It looks every few frames and decides after every frame; its
// fingers reach the input between frames, where a backend's do (AutoplayHands::Apply, called by whoever runs
// the frames: AutoplayDriver).

#include <string_view>

#include "autoplay/AutoplayHands.h"
#include "autoplay/AutoplayResult.h"
#include "autoplay/AutoplaySight.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "engine/ui/ScreenView.h"

class AutoplayBot final : public engine::Behaviour, public engine::SceneInstance<AutoplayBot> {
 public:
  // After every game behaviour: the bot looks at the frame as it will be drawn.
  static constexpr int EXECUTION_ORDER = 10000;
  // Fraction of the joystick's radius the aiming finger holds the handle at, and the game seconds
  // between two corrections of its aim.
  static constexpr float AIM_REACH = 0.85f;
  static constexpr float AIM_GAP = 0.05f;
  // Frames between two looks at the fight, a person's reaction time; the aim follows what it saw
  // meanwhile by the enemies' velocities.
  static constexpr int LOOK_EVERY = 3;
  // Game seconds between two taps of the bot's tapping finger, and between tutorial pages (reading).
  static constexpr float TAP_GAP = 0.25f;
  static constexpr float READING_GAP = 0.6f;
  // How far an enemy's strike reaches, as a player learns it, and the room kept beyond it: closer,
  // the bot steps back if it can.
  static constexpr float ENEMY_REACH = 1.4f;
  static constexpr float KEEP_AWAY = 1.3f;
  // It only leaves its place for a pick-up when no enemy is within this distance of the way there.
  static constexpr float SAFE_WALK = 4.5f;
  // Near enough to a pick-up to stop walking (the stickman's trigger takes it).
  static constexpr float PICK_UP_REACH = 0.25f;
  // Room kept from the walking limits when stepping back.
  static constexpr float WALL_MARGIN = 0.6f;
  // With no lose buttons after this long dead, or no revive this long after asking for its
  // advertisement, the level counts as lost; meanwhile the ask is repeated this often.
  static constexpr float LOSS_PATIENCE = 12.f;
  static constexpr float AD_PATIENCE = 5.f;
  static constexpr float AD_RETRY_GAP = 1.f;
  // Without the win panel's buttons this long after the win panel, the run ends anyway.
  static constexpr float WIN_PATIENCE = 30.f;

  AutoplayHands hands;  // applied between frames by whoever runs them

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Awake() override { RegisterInstance(this); }
  void Start() override;
  void LateUpdate() override;

  // The level is over: won and its win panel done, or lost with no revive left.
  bool IsFinished() const { return finished_; }
  // Waiting on the advertising network (the revive's ad), which answers in real time: whoever runs
  // the frames should let the game run no faster than that meanwhile.
  bool WaitsForNetwork() const;
  // What it saw at its last look.
  const AutoplaySight& Sight() const { return sight_; }
  // The level's outcome and earnings so far (times and frames are the runner's to fill in).
  AutoplayResult Result() const;

 private:
  enum class Move { NONE, LEFT, RIGHT };
  using Element = engine::ScreenView::Element;

  void PlayTutorial(const Element& tutorial);
  void PlayLoss();
  void PlayWin();
  void PlayFight(bool looked);
  void Aim();
  void Walk();
  void UseButtons();
  void HoldMove(Move move);
  // Learns where the walk ends on a side: held towards it, he stood still.
  void LearnWalls();
  // Taps the named button at its middle if it shows, takes a tap, nothing covers it, the tapping
  // finger is free and the last tap is long enough ago.
  bool TapButton(std::string_view name, float gap = TAP_GAP);
  bool TapElement(const Element* element, float gap = TAP_GAP);
  // A button that shows, takes a tap and that a finger would reach.
  bool Ready(std::string_view name) const;
  // Which panel the screen shows, read at each look.
  void ReadPanels();
  // The nearest enemy to the stickman, or nullptr.
  const AutoplaySight::Enemy* NearestEnemy() const;
  float Now() const;
  void Finish(bool won);

  engine::ScreenView view_;
  AutoplaySight sight_;
  int framesToLook_ = 0;
  const Element* tutorial_ = nullptr;
  const Element* aimStick_ = nullptr;
  bool losing_ = false;     // the lose panel or the revive offer shows
  bool looksDead_ = false;  // his health bar on the screen is empty
  bool winning_ = false;

  // The record when the level began, to tell what it earned.
  int startCoins_ = 0;
  int startBrains_ = 0;
  int startLevel_ = 1;
  float startExp_ = 0.f;
  int level_ = 0;

  Move moving_ = Move::NONE;    // the movement button held
  Move lastMove_ = Move::NONE;  // and the one let go last, with when
  float lastMoveEnd_ = -1000.f;
  float movingSince_ = -1000.f;
  float lastX_ = 0.f;    // where he stood at the look before
  int stillLooks_ = 0;   // looks in a row he stood still while walking
  float minX_ = -1e30f;  // the walk's ends, as learnt
  float maxX_ = 1e30f;
  float lastTap_ = -1000.f;
  float lastAim_ = -1000.f;
  float deadSince_ = -1.f;
  float reviveAskedAt_ = -1.f;
  bool reviveTried_ = false;
  float winPanelSince_ = -1.f;
  int stars_ = 0;
  bool finished_ = false;
  bool won_ = false;
};
