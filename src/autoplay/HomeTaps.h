#pragma once
// The home bot's finger and eyes for the panels: taps paced as a person reads, a slow drag from one
// place to another, and what the panels show (controls by name or by their place under a parent,
// the numbers written on them).

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

class AutoplayHands;

class HomeTaps {
 public:
  // Game seconds between two taps: a person reads what a tap opened before the next one.
  static constexpr float TAP_GAP = 0.4f;
  // Pixels a dragging finger moves per frame.
  static constexpr float DRAG_STEP = 40.f;
  // Frames a dragging finger holds still over the place before it lets go.
  static constexpr int DRAG_HOLD_FRAMES = 3;

  // Called once per look, before the errands use the finger.
  void Look(const engine::Scene& scene, AutoplayHands& hands, float now);
  const engine::Scene& Scene() const { return *scene_; }
  float Now() const { return now_; }
  AutoplayHands& Hands() const { return *hands_; }

  // Taps the control's middle if the last tap is gap seconds ago and no finger is busy; true when
  // the tap was made.
  bool Tap(const engine::Component* control, float gap = TAP_GAP);
  bool Tap(engine::Vector2 pixel, float gap = TAP_GAP);
  // Taps the shown object at path (see Shown); false when it does not show or the tap must wait.
  bool TapShown(std::string_view path, float gap = TAP_GAP);
  // Presses at from, slides slowly to to, holds a moment and lets go; call on every look until it
  // answers true (the finger is up again). While it moves, Dragging() is true. Without letGo the
  // finger stays down once there, and a later Drag goes on from where it is (from is not used then).
  bool Drag(engine::Vector2 from, engine::Vector2 to, bool letGo = true);
  bool Dragging() const { return dragging_; }
  // The finger of a drag lets go where it is (a drag given up).
  void LetGo();
  void Reset(float now);

  // A shown object by name, or by a path under a shown object ("PanelGUNS/Content/Item1").
  const engine::GameObject* Shown(std::string_view path) const;
  // The first shown object named name under root (root's own children first, then deeper).
  static const engine::GameObject* ShownUnder(const engine::GameObject* root, std::string_view name);
  // The text written on the object (its own text or its first text child's); empty when none.
  static std::string TextOn(const engine::GameObject* object);
  // The whole number written in a text ("DAMAGE +8" 8, "LVL : 3/10" 3, "2000" 2000); fallback when
  // there is none.
  static int NumberIn(std::string_view text, int fallback = 0);
  // A number shown on the screen at path; fallback when it does not show.
  int NumberAt(std::string_view path, int fallback = 0) const;
  // The middle of the object's rectangle on the screen; false when it has none.
  static bool Middle(const engine::GameObject* object, engine::Vector2& pixel);

 private:
  const engine::Scene* scene_ = nullptr;
  AutoplayHands* hands_ = nullptr;
  float now_ = 0.f;
  float lastTap_ = -1000.f;
  bool dragging_ = false;
  engine::Vector2 dragAt_{};
  int heldFrames_ = 0;
};
