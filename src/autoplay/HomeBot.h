#pragma once
// The campaign's player at home: it looks at the home screen after every frame and taps through it
// as a patient player would, then takes the train to the level the campaign wants.
//
// Home as it stands offers one level button; the bot presses the one of the wanted level when it
// shows, else the first level button it sees, and tells the campaign that home has no map (the
// campaign then moves on from the levels' own panels).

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

  // A new visit of the home scene begins.
  void Enter(float now);
  // One look after a frame; wantedLevel is the map level to play next.
  void Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel);
  // Home shows a map with the levels (known after the first look).
  bool HasMap() const { return hasMap_; }
  // A level's button was tapped on this visit.
  bool LeftForLevel() const { return leftForLevel_; }

 private:
  // Taps the control's middle if the last tap is long enough ago and the finger is free.
  bool Tap(const engine::Component* control, AutoplayHands& hands, float now);

  float lastTap_ = -1000.f;
  bool hasMap_ = false;
  bool leftForLevel_ = false;
};
