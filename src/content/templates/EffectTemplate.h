#pragma once
// The effects of the effect pooler: a picture on a child "Art" that an animation grows, fades,
// lifts and spins over the effect's life, under a root that carries the effect's behaviour (so a
// spawn's mirroring of the root and the animation of the art never fight).

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TemplateJson;

struct EffectDef {
  // Keys [normalised time, value] of one animated property.
  using Keys = std::vector<std::pair<float, float>>;

  std::string tag = "Blood";  // pool tag and object name
  int poolSize = 6;
  // The behaviour: "effect", "headBlood", "damageBoost", "shadow" or "explosion".
  std::string behaviour = "effect";
  // An explosion's: whose damage it deals ("Grenade", "Mine" or "SUV") and the radius it hurts in.
  std::string equipmentName = "Grenade";
  float hitRadius = 1.f;
  float aliveDuration = 0.6f;
  // The picture: "blood", "spark", "bone", "skull", "explosion", "smoke", "shadow", "star", "smiley",
  // "heart", "electric", "rock", "rocket", "burst", "bubble", "eggUpper", "eggLower" or "fountain".
  std::string look = "blood";
  engine::Color color = engine::Color::Bytes(180, 20, 20);
  engine::Color accent = engine::Color::Bytes(255, 255, 255);
  float size = 0.4f;                   // world units across
  engine::Vector2 artScale{1.f, 1.f};  // a flattened shadow, a stretched fountain
  // Degrees about x of the art: undoes the tilt of an effect spawned lying down (the head blood's
  // (-90, 0, 0)), so that it stands upright on screen.
  float artTiltX = 0.f;
  int sortingOrder = 200;
  // The art's animation: uniform scale, opacity, rise and sideways drift (world units), spin (degrees).
  Keys scale;
  Keys alpha;
  Keys rise;
  Keys drift;
  Keys spin;
  bool loop = false;
  float period = 0.f;  // seconds of one loop; 0: the whole life

  static EffectDef FromJson(const TemplateJson& json);
};

// What every copy of one effect shares.
struct EffectArt {
  engine::PictureRef picture;
  engine::AnimatorControllerRef controller;  // nullptr when the art is not animated
};
EffectArt MakeEffectArt(const EffectDef& def);

// One effect named after its tag, inactive until spawned by its pool; its art is made from def
// unless given.
engine::GameObject* BuildEffectTemplate(engine::Scene& scene, const EffectDef& def,
                                        const EffectArt* art = nullptr);

}  // namespace content
