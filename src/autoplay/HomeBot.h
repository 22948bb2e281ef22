#pragma once
// The campaign's player at home: it looks at the home screen after every frame and taps through it
// as a patient player would, then takes the train to the level the campaign wants.
//
// It closes the home tutorial if it shows, taps the map's house, opens the forest map and presses
// the wanted level's button ("Level<N>"), or level 1's when the wanted one is locked.

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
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
  // Taps the middle of a scene object in the world, as seen by the main camera.
  bool TapWorld(const engine::Scene& scene, const engine::GameObject* object, AutoplayHands& hands,
                float now);

  float lastTap_ = -1000.f;
  bool hasMap_ = false;
  bool leftForLevel_ = false;
};
