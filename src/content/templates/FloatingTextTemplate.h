#pragma once
// The floating texts of the UI pooler (damage figures, "HEADSHOT", "MISS", coins and brains taken)
// and the world canvas they are spawned under. A text is a root element with its behaviour and
// animator, and a first child "Text" that the animation lifts and pops.

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TemplateJson;

struct FloatingTextDef {
  std::string tag = "TextDamage";  // pool tag and object name
  int poolSize = 10;
  float aliveDuration = 1.f;
  float fontSize = 46.f;  // canvas units (a hundredth of a world unit on the world canvas)
  engine::Color color = engine::Color::White();
  bool outline = true;
  engine::Color outlineColor = engine::Color::Bytes(40, 10, 10);
  float outlineWidth = 3.f;
  engine::Vector2 size{420.f, 90.f};  // the text's rectangle
  float rise = 90.f;                  // canvas units risen over its life
  // The text's size over its life: keys [normalised time, scale].
  std::vector<std::pair<float, float>> scale{
      {0.f, 0.6f}, {0.15f, 1.15f}, {0.3f, 1.f}, {0.8f, 1.f}, {1.f, 0.4f}};

  static FloatingTextDef FromJson(const TemplateJson& json);
};

struct WorldCanvasDef {
  float scale = 0.01f;                   // world units per canvas unit
  engine::Vector2 size{3000.f, 1400.f};  // canvas units
  int sortingOrder = 500;

  static WorldCanvasDef FromJson(const TemplateJson& json);
};

// The rise shared by every copy of one text template: states "Idle" and "MovingUp" on "isMovingUp".
engine::AnimatorControllerRef MakeFloatingTextAnimation(const FloatingTextDef& def);
// One floating text named after its tag, inactive until spawned by its pool.
engine::GameObject* BuildFloatingTextTemplate(engine::Scene& scene, const FloatingTextDef& def,
                                              const engine::AnimatorControllerRef& animation = nullptr);
// The scene's world canvas ("CanvasWorld") at the origin.
engine::GameObject* BuildCanvasWorld(engine::Scene& scene, const WorldCanvasDef& def = {});

}  // namespace content
