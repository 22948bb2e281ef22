#pragma once
// The muscular power arms: one reaching forward and one backward from the shoulders, each with a
// muzzle point at its fist. Built under the stickman's power-arms holder, so they face with him.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

class TemplateJson;

struct PowerArmsDef {
  engine::Vector2 shoulder{};  // in the holder's units, from its origin
  float reach = 1.1f;          // shoulder to fist
  float thickness = 0.32f;
  engine::Color skinColor = engine::Color::Bytes(150, 40, 45);
  engine::Color glowColor = engine::Color::Bytes(255, 120, 40, 200);
  int sortingOrder = 112;  // over the body

  static PowerArmsDef FromJson(const TemplateJson& values);
};

// Builds the arms with their PowerArmsController under holder; returns their object.
engine::GameObject* BuildPowerArms(engine::Scene& scene, engine::Transform* holder, const PowerArmsDef& def);

}  // namespace content
