/*
 * Builds the firework rocket with its sparkle trail, and the picture of its burst. MakeFireworkArt
 * draws the rocket and one sparkle and creates the flicker; BuildFireworkTemplate places them in
 * an object tree and gives the controller its sprite and trail. The flicker addresses the sparkles
 * by name, so the clip and the tree have to agree on names and number. MakeFireworkBurstArt is
 * independent of the rocket and starts from the general effect art.
 */
#include "content/collectables/FireworkTemplate.h"

#include <cmath>
#include <memory>
#include <string>

#include "collectables/FireworkController.h"
#include "content/collectables/CompanionDefs.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// Shared by Flicker and BuildFireworkTemplate, so that the clip has curves for exactly the
// sparkles that exist.
constexpr int SPARKS = 4;  // sparkles of the trail

Vector2 RayPoint(float radius, float degrees) {
  const float a = degrees * engine::DEG_TO_RAD;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// The fins come first and the body overlaps their inner edges, at 0.09 of the size against the
// body's half width of 0.1. From fin tips to nose the drawing spans -0.5 to 0.5, so def.size is
// the rocket's full height.
engine::PictureRef Rocket(const FireworkDef& def) {
  auto p = std::make_shared<Picture>(def.tag);
  const float s = def.size;
  const Color fin{def.body.r * 0.7f, def.body.g * 0.7f, def.body.b * 0.7f, 1.f};
  p->Polygon({{-0.09f * s, -0.35f * s}, {-0.2f * s, -0.5f * s}, {-0.09f * s, -0.15f * s}}, fin);
  p->Polygon({{0.09f * s, -0.35f * s}, {0.09f * s, -0.15f * s}, {0.2f * s, -0.5f * s}}, fin);
  p->RoundedRect({0.f, -0.05f * s}, {0.2f * s, 0.65f * s}, 0.03f * s, def.body);
  p->Line({-0.09f * s, 0.05f * s}, {0.09f * s, 0.05f * s}, 0.05f * s, def.accent);
  p->Polygon({{-0.1f * s, 0.27f * s}, {0.1f * s, 0.27f * s}, {0.f, 0.5f * s}}, def.accent);
  return p;
}

engine::PictureRef Sparkle(const FireworkDef& def) {
  auto p = std::make_shared<Picture>("Sparkle");
  const float r = def.size * 0.12f;
  p->Line({-r, 0.f}, {r, 0.f}, r * 0.35f, def.accent);
  p->Line({0.f, -r}, {0.f, r}, r * 0.35f, def.accent);
  p->Circle({0.f, 0.f}, r * 0.35f, Color::White());
  return p;
}

engine::AnimatorControllerRef Flicker() {
  auto clip = std::make_shared<engine::AnimationClip>("Flicker", true);
  clip->SetLength(0.3f);
  for (int i = 0; i < SPARKS; ++i) {
    const std::string path = "Spark" + std::to_string(i);
    // Varies how deeply a sparkle pulses, not when: they all turn at 0.15 seconds. Spark0 goes
    // from 1 to 0.3 and back, Spark2, with a shift of 0.15, from 0.85 to 0.45.
    const float shift = 0.3f * static_cast<float>(i) / SPARKS;
    clip->AddCurve(path, engine::AnimatedProperty::SCALE_X,
                   {{0.f, 1.f - shift}, {0.15f, 0.3f + shift}, {0.3f, 1.f - shift}});
    clip->AddCurve(path, engine::AnimatedProperty::SCALE_Y,
                   {{0.f, 1.f - shift}, {0.15f, 0.3f + shift}, {0.3f, 1.f - shift}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Flicker", clip);
  return controller;
}

}  // namespace

FireworkArt MakeFireworkArt(const FireworkDef& def) { return {Rocket(def), Sparkle(def), Flicker()}; }

engine::GameObject* BuildFireworkTemplate(engine::Scene& scene, const FireworkDef& def,
                                          const FireworkArt* art) {
  const FireworkArt made = art ? FireworkArt{} : MakeFireworkArt(def);
  const FireworkArt& use = art ? *art : made;
  engine::GameObject* rocket = scene.CreateObject(def.tag);
  auto* controller = rocket->AddComponent<FireworkController>();
  engine::GameObject* picture = scene.CreateObject("Art", rocket->transform);
  controller->sprite = picture->AddComponent<engine::SpriteRenderer>(use.rocket, def.sortingOrder);
  engine::GameObject* trail = scene.CreateObject("StarPS", rocket->transform);
  // Just below the fin tips, which are at -0.5 of the size.
  trail->transform->SetLocalPosition({0.f, -0.55f * def.size, 0.f});
  for (int i = 0; i < SPARKS; ++i) {
    engine::GameObject* spark = scene.CreateObject("Spark" + std::to_string(i), trail->transform);
    // The sparkles alternate sides and spread as they fall behind. In shares of the size, sparkle
    // 0 is at the centre, 1 at 0.08 right, 2 at 0.16 left and 3 at 0.24 right, each 0.22 lower
    // than the last.
    const float side = (i % 2 == 0 ? -1.f : 1.f) * 0.08f * def.size * static_cast<float>(i);
    spark->transform->SetLocalPosition({side, -0.22f * def.size * static_cast<float>(i), 0.f});
    spark->AddComponent<engine::SpriteRenderer>(use.sparkle, def.sortingOrder - 1);
  }
  // Belongs on the trail, not on the rocket, because the clip's paths are the bare names of the
  // trail's children.
  trail->AddComponent<engine::Animator>(use.flicker);
  controller->starPS = trail;
  return rocket;
}

// Replaces just the picture; the rest of the art stays as MakeEffectArt made it from the def.
EffectArt MakeFireworkBurstArt(const EffectDef& def) {
  EffectArt art = MakeEffectArt(def);
  auto p = std::make_shared<Picture>(def.tag);
  const float r = def.size * 0.5f;
  const Color colors[4] = {def.color, def.accent, Color::Bytes(90, 200, 255), Color::Bytes(120, 255, 140)};
  // An outer ring of long rays, an inner ring of short ones between them, stars at the tips.
  for (int i = 0; i < 16; ++i) {
    const float a = 22.5f * static_cast<float>(i);
    const Color c = colors[i % 4];
    p->Line(RayPoint(r * 0.35f, a), RayPoint(r * 0.9f, a), r * 0.035f, c);
    p->Circle(RayPoint(r * 0.95f, a), r * 0.05f, c);
    // Two places on in the colour cycle, so a short ray differs in its palette entry from the long
    // rays on both sides of it.
    p->Line(RayPoint(r * 0.15f, a + 11.25f), RayPoint(r * 0.5f, a + 11.25f), r * 0.025f, colors[(i + 2) % 4]);
  }
  p->Circle({0.f, 0.f}, r * 0.12f, Color::Bytes(255, 255, 230));
  art.picture = p;
  return art;
}

}  // namespace content
