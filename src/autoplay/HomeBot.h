#pragma once
// The campaign's player at home: it looks at the home screen after every frame and goes through a
// visit as a patient player would, one errand after another:
//   1. pages through the home tutorial (the first visit) and closes it;
//   2. takes the free daily reward when the gift's badge shows;
//   3. spends: the skill points on the first skill of HEALTH, MAGIC, HEALTH REGEN that is unlocked
//      (where the home panel has a skill tab), then trains at the gym as long as its buy button takes
//      a tap;
//   4. opens the map, the forest, and taps the wanted level (scrolling the forest to bring it into
//      view), which takes the train to the level.
// Houses are opened by tapping them in the world; one out of sight is walked to with the move
// buttons. A home without houses (a plain level button) gets that button tapped.

#include <cstddef>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

class AutoplayHands;

class HomeBot {
 public:
  // Game seconds between two taps: a person reads what a tap opened before the next one.
  static constexpr float TAP_GAP = 0.4f;
  // An upgrade's bar runs a second; the next press waits for it.
  static constexpr float UPGRADE_GAP = 1.1f;
  // Game seconds an errand may take before the bot gives it up and goes on with the next.
  static constexpr float ERRAND_PATIENCE = 30.f;

  // A new visit of the home scene begins.
  void Enter(float now);
  // One look after a frame; wantedLevel is the map level to play next.
  void Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel);
  // Home shows houses with a map (known after the first look).
  bool HasMap() const { return hasMap_; }
  // The errand under way, for the campaign's messages.
  std::string ErrandName() const;

 private:
  enum class Errand { TUTORIAL, DAILY_REWARD, SKILLS, GYM, MAP, GONE };

  void Next(float now);
  void PlayTutorial(const engine::Scene& scene, AutoplayHands& hands, float now);
  void PlayDailyReward(const engine::Scene& scene, AutoplayHands& hands, float now);
  void PlaySkills(const engine::Scene& scene, AutoplayHands& hands, float now);
  void PlayGym(const engine::Scene& scene, AutoplayHands& hands, float now);
  void PlayMap(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel);
  // Brings the house into sight and taps it; false while walking there.
  bool OpenHouse(const engine::Scene& scene, const char* house, AutoplayHands& hands, float now);
  // Drags a horizontally scrolling view until control is inside it; true once it is.
  bool ScrollIntoView(const engine::Component* view, const engine::Component* control, AutoplayHands& hands);
  // Taps the control's middle if the last tap is long enough ago and the finger is free.
  bool Tap(const engine::Component* control, AutoplayHands& hands, float now, float gap = TAP_GAP);
  void StopWalking(AutoplayHands& hands);

  Errand errand_ = Errand::TUTORIAL;
  float errandSince_ = 0.f;
  float lastTap_ = -1000.f;
  float lastBuy_ = -1000.f;
  int walking_ = 0;  // -1 left, 1 right, 0 standing
  engine::Vector2 dragAt_{};
  int stillFrames_ = 0;     // frames the dragging finger has held still
  float lastMiddle_ = 0.f;  // where the control to scroll to was at the last look
  bool rewardTapped_ = false;
  std::size_t skill_ = 0;  // the skill of the list being raised
  bool hasMap_ = false;
};
