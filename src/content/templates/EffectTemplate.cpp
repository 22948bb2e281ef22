/*
 * Turns an effect's JSON into an EffectDef, and the def into a game object. MakeEffectArt builds
 * the picture and, if there are animation keys, a controller; one EffectArt can be handed to many
 * BuildEffectTemplate calls so that copies share it. The root carries the behaviour and the
 * Animator, while the sprite sits on a child whose name the curves use to find it. FromJson is
 * where bad names are stopped, since the later steps accept them silently.
 */
#include "content/templates/EffectTemplate.h"

#include <memory>
#include <stdexcept>

#include "content/templates/EffectPictures.h"
#include "content/templates/TemplateJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scenery/DamageBoostEffectController.h"
#include "scenery/EffectController.h"
#include "scenery/HeadBloodController.h"
#include "scenery/ShadowFollowController.h"
#include "weapons/ExplosionController.h"

namespace content {
namespace {

// Used both as the curves' target and as the child's name; the two must agree or the animation has
// nothing to move.
constexpr const char* ART = "Art";

// Turns normalised times into seconds and values into offset + v * factor. With length 0.6 and
// factor 1.5, the key (0.5, 2) becomes 3 at 0.3 s.
std::vector<engine::Keyframe> Timed(const EffectDef::Keys& keys, float length, float factor,
                                    float offset = 0.f) {
  std::vector<engine::Keyframe> out;
  out.reserve(keys.size());
  for (const auto& [t, v] : keys) out.push_back({t * length, offset + v * factor});
  return out;
}

}  // namespace

EffectDef EffectDef::FromJson(const TemplateJson& json) {
  EffectDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.behaviour = json.String("behaviour", def.behaviour);
  // Checked here because BuildEffectTemplate treats a name it does not know as a plain effect,
  // which would hide a typing mistake.
  if (def.behaviour != "effect" && def.behaviour != "headBlood" && def.behaviour != "damageBoost" &&
      def.behaviour != "shadow" && def.behaviour != "explosion") {
    throw std::runtime_error(json.Where() +
                             ": \"behaviour\" must be effect, headBlood, damageBoost, shadow or explosion");
  }
  def.equipmentName = json.String("equipmentName", def.equipmentName);
  def.hitRadius = json.Float("hitRadius", def.hitRadius);
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  def.look = json.String("look", def.look);
  // EffectPicture would draw nothing for an unknown look, so loading fails instead.
  if (!IsEffectLook(def.look)) throw std::runtime_error(json.Where() + ": unknown \"look\" " + def.look);
  def.color = json.Color("color", def.color);
  def.accent = json.Color("accent", def.accent);
  def.size = json.Float("size", def.size);
  def.artScale = json.Vec2("artScale", def.artScale);
  def.artTiltX = json.Float("artTiltX", def.artTiltX);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  def.scale = json.Keys("scale");
  def.alpha = json.Keys("alpha");
  def.rise = json.Keys("rise");
  def.drift = json.Keys("drift");
  def.spin = json.Keys("spin");
  def.loop = json.Bool("loop", def.loop);
  def.period = json.Float("period", def.period);
  return def;
}

EffectArt MakeEffectArt(const EffectDef& def) {
  EffectArt art;
  art.picture = EffectPicture(def);
  // Without keys the controller stays null, and BuildEffectTemplate then adds no Animator.
  if (def.scale.empty() && def.alpha.empty() && def.rise.empty() && def.drift.empty() && def.spin.empty())
    return art;
  // Keys are stretched over one period if given, otherwise over the whole life. A looping effect
  // with period 0.5 and a 2 s life plays four times.
  const float length = def.period > 0.f ? def.period : def.aliveDuration;
  auto clip = std::make_shared<engine::AnimationClip>(def.tag, def.loop);
  clip->SetLength(length);
  using P = engine::AnimatedProperty;
  if (!def.scale.empty()) {
    // The curves drive the same scale that artScale sets on the child, so artScale is multiplied
    // in to keep the proportions. With artScale (2, 0.5), a key of 1.2 gives 2.4 by 0.6.
    clip->AddCurve(ART, P::SCALE_X, Timed(def.scale, length, def.artScale.x));
    clip->AddCurve(ART, P::SCALE_Y, Timed(def.scale, length, def.artScale.y));
  }
  if (!def.alpha.empty()) clip->AddCurve(ART, P::COLOR_A, Timed(def.alpha, length, 1.f));
  if (!def.rise.empty()) clip->AddCurve(ART, P::POSITION_Y, Timed(def.rise, length, 1.f));
  if (!def.drift.empty()) clip->AddCurve(ART, P::POSITION_X, Timed(def.drift, length, 1.f));
  if (!def.spin.empty()) clip->AddCurve(ART, P::ROTATION_Z, Timed(def.spin, length, 1.f));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Play", clip);
  art.controller = controller;
  return art;
}

engine::GameObject* BuildEffectTemplate(engine::Scene& scene, const EffectDef& def, const EffectArt* art) {
  // Made only when the caller passes no art; otherwise this stays empty and use refers to the
  // caller's, which need only live until the call returns.
  const EffectArt made = art ? EffectArt{} : MakeEffectArt(def);
  const EffectArt& use = art ? *art : made;
  engine::GameObject* effect = scene.CreateObject(def.tag);
  if (def.behaviour == "headBlood") {
    effect->AddComponent<HeadBloodController>()->aliveDuration = def.aliveDuration;
  } else if (def.behaviour == "damageBoost") {
    effect->AddComponent<DamageBoostEffectController>()->aliveDuration = def.aliveDuration;
  } else if (def.behaviour == "shadow") {
    effect->AddComponent<ShadowFollowController>()->aliveDuration = def.aliveDuration;
  } else if (def.behaviour == "explosion") {
    // A weightless dynamic body, so that the circle also meets kinematic and static enemies.
    auto* body = effect->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.f);
    body->SetFreezeRotation(true);
    auto* circle = effect->AddComponent<engine::CircleCollider2D>(def.hitRadius);
    // A trigger reports what it overlaps without pushing it away.
    circle->SetTrigger(true);
    auto* explosion = effect->AddComponent<ExplosionController>();
    explosion->equipmentName = def.equipmentName;
    explosion->aliveDuration = def.aliveDuration;
    // The controller is given the collider created above, so the circle has to exist first.
    explosion->circleCollider = circle;
  } else {
    effect->AddComponent<EffectController>()->aliveDuration = def.aliveDuration;
  }
  engine::GameObject* picture = scene.CreateObject(ART, effect->transform);
  // Sets the shape of art that has no scale keys.
  picture->transform->SetLocalScale({def.artScale.x, def.artScale.y, 1.f});
  picture->transform->SetLocalEulerAngles({def.artTiltX, 0.f, 0.f});
  picture->AddComponent<engine::SpriteRenderer>(use.picture, def.sortingOrder);
  // Sits on the root, not on the art, because the curves address the child by name from there.
  if (use.controller) effect->AddComponent<engine::Animator>(use.controller);
  return effect;
}

}  // namespace content
