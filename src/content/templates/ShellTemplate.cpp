/*
 * Builds ejected shells from a JSON description. FromJson fills a ShellDef, ShellPicture draws the
 * case, and BuildShellTemplate joins sprite, body, collider and behaviour on a single object. The
 * launch itself is left to ShellController, which only receives the numbers here. A picture passed
 * in is shared between copies; otherwise one is drawn per call.
 */
#include "content/templates/ShellTemplate.h"

#include <memory>

#include "content/templates/TemplateJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/ShellController.h"

namespace content {

ShellDef ShellDef::FromJson(const TemplateJson& json) {
  ShellDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.minForceX = json.Float("minForceX", def.minForceX);
  def.maxForceX = json.Float("maxForceX", def.maxForceX);
  def.minForceY = json.Float("minForceY", def.minForceY);
  def.maxForceY = json.Float("maxForceY", def.maxForceY);
  def.torque = json.Float("torque", def.torque);
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  def.mass = json.Float("mass", def.mass);
  def.size = json.Vec2("size", def.size);
  def.color = json.Color("color", def.color);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

engine::PictureRef ShellPicture(const ShellDef& def) {
  auto picture = std::make_shared<engine::Picture>(def.tag);
  const float rim = def.size.x * 0.18f;
  picture->RoundedRect({0.f, 0.f}, def.size, def.size.y * 0.3f, def.color);
  // Darkens the colour channels only, so the rim is as opaque as the case.
  engine::Color dark = def.color;
  dark.r *= 0.7f;
  dark.g *= 0.7f;
  dark.b *= 0.7f;
  // Shifted by half a rim so that its outer edge meets the case's left end: for a length of 0.1
  // the rim is 0.018 wide and spans -0.05 to -0.032.
  picture->Rectangle({-def.size.x * 0.5f + rim * 0.5f, 0.f}, {rim, def.size.y}, dark);
  return picture;
}

engine::GameObject* BuildShellTemplate(engine::Scene& scene, const ShellDef& def,
                                       const engine::PictureRef& picture) {
  engine::GameObject* shell = scene.CreateObject(def.tag);
  shell->AddComponent<engine::SpriteRenderer>(picture ? picture : ShellPicture(def), def.sortingOrder);
  auto* body = shell->AddComponent<engine::Rigidbody2D>();
  body->SetMass(def.mass);
  body->SetAngularDamping(0.5f);
  // Not a trigger, so the shell can land and bounce; it has the size of the drawn case.
  shell->AddComponent<engine::BoxCollider2D>(def.size);
  auto* controller = shell->AddComponent<ShellController>();
  // The bounds are signed: with the defaults, the minimum of -0.12 is the harder throw towards
  // negative x and the maximum of -0.04 the softer.
  controller->minForceX = def.minForceX;
  controller->maxForceX = def.maxForceX;
  controller->minForceY = def.minForceY;
  controller->maxForceY = def.maxForceY;
  controller->torque = def.torque;
  controller->aliveDuration = def.aliveDuration;
  return shell;
}

}  // namespace content
