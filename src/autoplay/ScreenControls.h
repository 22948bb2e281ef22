#pragma once
// What a player finds on the screen: the controls that show and would take a tap, by the label they
// carry or the name the screen gives them, and where to put a finger on them.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Component;
class Scene;
class Text;
}  // namespace engine

class ScreenControls {
 public:
  // The control and every parent are switched on.
  static bool IsShown(const engine::Component* control);
  // Shown, and a button on it (if any) would take a tap.
  static bool IsPressable(const engine::Component* control);
  // The middle of the control's screen rectangle in pixels (origin top left); false when it has no
  // rectangle of its own on the screen.
  static bool Center(const engine::Component* control, engine::Vector2& pixel);
  // The first pressable button of the scene whose label reads text (case and spaces as shown);
  // nullptr when none shows.
  static const engine::Button* ButtonLabelled(const engine::Scene& scene, std::string_view text);
  // The first pressable button of the scene with that name; nullptr when none shows.
  static const engine::Button* ButtonNamed(const engine::Scene& scene, std::string_view name);
  // The first pressable button under root (root's own included) other than except; nullptr when none.
  static const engine::Button* ButtonUnder(const engine::Component* root,
                                           const engine::Button* except = nullptr);
  // The first shown text of the scene that starts with prefix; nullptr when none shows.
  static const engine::Text* TextStarting(const engine::Scene& scene, std::string_view prefix);
};
