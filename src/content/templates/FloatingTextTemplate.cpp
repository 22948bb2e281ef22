/*
 * Builds floating texts and the world-space canvas for them. A text is a root with its behaviour
 * and Animator plus a label child; the animation moves only the label, which leaves the root's own
 * position free for whoever places the text. The TextDamageController bool drives a two-state
 * controller: true starts the rise, false returns to Idle. The controller can be made once with
 * MakeFloatingTextAnimation and passed to many builds.
 */
#include "content/templates/FloatingTextTemplate.h"

#include <memory>

#include "content/templates/TemplateJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenery/CanvasWorld.h"
#include "scenery/TextDamageController.h"

namespace content {
namespace {
// Names both the child and the target of the curves, so the two cannot drift apart.
constexpr const char* LABEL = "Text";
// With a life of 2 s the text keeps its full alpha until 1.1 s and reaches zero at 2 s.
constexpr float FADE_FROM = 0.55f;  // share of a text's life before it starts to fade
}  // namespace

FloatingTextDef FloatingTextDef::FromJson(const TemplateJson& json) {
  FloatingTextDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  def.fontSize = json.Float("fontSize", def.fontSize);
  def.color = json.Color("color", def.color);
  def.outline = json.Bool("outline", def.outline);
  def.outlineColor = json.Color("outlineColor", def.outlineColor);
  def.outlineWidth = json.Float("outlineWidth", def.outlineWidth);
  def.size = json.Vec2("size", def.size);
  def.rise = json.Float("rise", def.rise);
  // An absent or empty list keeps the default pop, so the scale curve is not left without keys.
  if (auto keys = json.Keys("scale"); !keys.empty()) def.scale = std::move(keys);
  return def;
}

WorldCanvasDef WorldCanvasDef::FromJson(const TemplateJson& json) {
  WorldCanvasDef def;
  def.scale = json.Float("scale", def.scale);
  def.size = json.Vec2("size", def.size);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

engine::AnimatorControllerRef MakeFloatingTextAnimation(const FloatingTextDef& def) {
  const float length = def.aliveDuration;
  auto clip = std::make_shared<engine::AnimationClip>(def.tag + " rise", false);
  clip->SetLength(length);
  // The offset starts at zero, where Place puts the label, so the text does not jump when the rise
  // begins.
  clip->AddPosition(LABEL, {{0.f, {0.f, 0.f}}, {length, {0.f, def.rise}}});
  std::vector<engine::TimedValue<engine::Vector2>> scale;
  // Keys hold shares of the life and the clip wants seconds: with a life of 2 s, the key (0.15,
  // 1.15) lands at 0.3 s. One value serves both axes.
  for (const auto& [t, s] : def.scale) scale.push_back({t * length, {s, s}});
  clip->AddScale(LABEL, scale);
  // Readable while it rises, then gone by the end of its life.
  clip->AddCurve(LABEL, engine::AnimatedProperty::COLOR_A,
                 {{0.f, def.color.a}, {length * FADE_FROM, def.color.a}, {length, 0.f}});

  auto controller = std::make_shared<engine::AnimatorController>();
  // The name comes from the behaviour's own constant, so that the code and the transitions below
  // use the same parameter.
  controller->AddBool(TextDamageController::IS_MOVING_UP);
  // Has no clip, so nothing is animated while a text waits.
  controller->AddState("Idle");
  controller->AddState("MovingUp", clip);
  controller->AddTransition("Idle", "MovingUp")
      .When(engine::AnimatorCondition::If(TextDamageController::IS_MOVING_UP))
      .Duration(0.f);
  // The way back lets a pooled text rise again the next time the bool is set. Both transitions
  // take no time, so the states do not blend.
  controller->AddTransition("MovingUp", "Idle")
      .When(engine::AnimatorCondition::IfNot(TextDamageController::IS_MOVING_UP))
      .Duration(0.f);
  return controller;
}

engine::GameObject* BuildFloatingTextTemplate(engine::Scene& scene, const FloatingTextDef& def,
                                              const engine::AnimatorControllerRef& animation) {
  engine::RectTransform* root = engine::RectTransform::Create(scene, def.tag, nullptr);
  root->SetSizeDelta(def.size);
  engine::GameObject* object = root->gameObject;
  auto* controller = object->AddComponent<TextDamageController>();
  controller->aliveDuration = def.aliveDuration;
  // The fallback builds a separate controller for this one text; pass a shared one when making
  // many copies.
  controller->animator =
      object->AddComponent<engine::Animator>(animation ? animation : MakeFloatingTextAnimation(def));

  engine::RectTransform* label = engine::RectTransform::Create(scene, LABEL, root->transform);
  label->Place({0.5f, 0.5f}, {0.f, 0.f}, def.size);
  // Starts empty, with the def's colour, whose alpha is also where the fade curve starts.
  auto* text = label->gameObject->AddComponent<engine::Text>("", def.fontSize, def.color);
  text->outline = def.outline;
  text->outlineColor = def.outlineColor;
  text->outlineWidth = def.outlineWidth;
  return object;
}

engine::GameObject* BuildCanvasWorld(engine::Scene& scene, const WorldCanvasDef& def) {
  engine::GameObject* object = scene.CreateObject("CanvasWorld");
  auto* canvas = object->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE, def.sortingOrder);
  canvas->SetSize(def.size);
  // Converts canvas units to world units: the default 3000 by 1400 at 0.01 covers 30 by 14 world
  // units.
  object->transform->SetLocalScale({def.scale, def.scale, 1.f});
  object->AddComponent<CanvasWorld>();
  return object;
}

}  // namespace content
