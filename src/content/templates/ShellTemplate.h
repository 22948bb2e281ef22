#pragma once
// The empty shells of the bullet pooler: a small brass case on a light dynamic body that is thrown
// up and back from the gun, spins and bounces on the ground.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TemplateJson;

struct ShellDef {
  std::string tag = "small shell";  // pool tag and object name
  int poolSize = 15;
  // Launch impulse ranges (N·s, world axes), spin and lifetime.
  float minForceX = -0.12f;
  float maxForceX = -0.04f;
  float minForceY = 0.2f;
  float maxForceY = 0.32f;
  float torque = 0.04f;
  float aliveDuration = 2.5f;
  float mass = 0.08f;
  engine::Vector2 size{0.1f, 0.045f};  // of the case and its collider
  engine::Color color = engine::Color::Bytes(214, 168, 60);
  int sortingOrder = 140;

  static ShellDef FromJson(const TemplateJson& json);
};

engine::PictureRef ShellPicture(const ShellDef& def);
// One shell named after its tag, inactive until spawned by its pool.
engine::GameObject* BuildShellTemplate(engine::Scene& scene, const ShellDef& def,
                                       const engine::PictureRef& picture = nullptr);

}  // namespace content
