#pragma once
// The template values of the ability objects, read from templates/abilities.json: the grenade, the
// mine and the SUV of the equipment pooler, and the explosions of the effect pooler.

#include <string>
#include <vector>

#include "content/templates/EffectTemplate.h"
#include "engine/core/Math.h"
#include "tables/PhysicsLayers.h"

namespace content {

class TemplateJson;

struct GrenadeDef {
  std::string tag = "Grenade";  // pool tag, object name and tag
  int poolSize = 3;
  float forceX = 3.2f;  // launch impulse of a throw to the right
  float forceY = 4.6f;
  float torque = -0.06f;  // spin impulse of a throw to the right
  float aliveDuration = 2.5f;
  float mass = 1.f;
  float radius = 0.13f;  // of the body and its collider
  engine::Color bodyColor = engine::Color::Bytes(70, 96, 48);
  engine::Color bandColor = engine::Color::Bytes(44, 60, 30);
  engine::Color leverColor = engine::Color::Bytes(150, 150, 140);
  engine::Color sparkColor = engine::Color::Bytes(255, 200, 60);
  float sparkPeriod = 0.25f;  // seconds of one flicker of the fuse
  int sortingOrder = 160;

  static GrenadeDef FromJson(const TemplateJson& json);
};

struct MineDef {
  std::string tag = "Mine";
  int poolSize = 3;
  float forceY = 2.2f;  // upward toss
  float aliveDuration = 30.f;
  float mass = 1.f;
  engine::Vector2 size{0.5f, 0.16f};  // of the body and its collider, standing on its base
  engine::Color bodyColor = engine::Color::Bytes(55, 58, 62);
  engine::Color rimColor = engine::Color::Bytes(120, 120, 110);
  engine::Color lightColor = engine::Color::Bytes(255, 40, 30);
  float spinSpeed = 540.f;   // degrees per second of the tumble in the air
  float blinkPeriod = 0.8f;  // seconds of one blink of the light on the ground
  int sortingOrder = 150;

  static MineDef FromJson(const TemplateJson& json);
};

struct ExplosionDef {
  std::string equipmentName = "Grenade";  // whose damage it deals
  float radius = 1.4f;                    // of the damaging circle
  EffectDef art;                          // tag, pool size, lifetime and the look, as the effects have them

  static ExplosionDef FromJson(const TemplateJson& json);
};

struct SUVDef {
  std::string tag = "SUV";
  int poolSize = 1;
  float speed = 3.5f;
  float mass = 3.f;
  float length = 3.4f;  // of the hull
  float height = 1.1f;  // of the hull above the wheels' axles
  float wheelRadius = 0.38f;
  float wheelBase = 2.2f;                   // between the axles
  engine::Vector2 triggerSize{2.6f, 1.8f};  // the boarding trigger, standing on the ground
  engine::Vector2 seat{-0.35f, 1.2f};       // where the driver's hip goes, facing right
  engine::Color bodyColor = engine::Color::Bytes(84, 96, 60);
  engine::Color plateColor = engine::Color::Bytes(62, 72, 44);
  engine::Color windowColor = engine::Color::Bytes(30, 34, 40);
  engine::Color tireColor = engine::Color::Bytes(28, 28, 30);
  engine::Color hubColor = engine::Color::Bytes(150, 150, 140);
  engine::Color gunColor = engine::Color::Bytes(40, 42, 46);
  engine::Color arrowColor = engine::Color::Bytes(255, 220, 40);
  float arrowHeight = 2.7f;  // of the boarding arrow above the ground
  float arrowBob = 0.25f;    // how far it bobs
  float wheelSpinSpeed = -720.f;
  int bodyOrder = 95;     // behind the seated stickman's thighs, before his lower legs
  int sortingOrder = 96;  // wheels, gun and arrow

  static SUVDef FromJson(const TemplateJson& json);
};

struct AbilitiesDef {
  int layer = PhysicsLayers::ABILITIES;  // physics layer of the solid parts
  GrenadeDef grenade;
  MineDef mine;
  std::vector<ExplosionDef> explosions;
  SUVDef suv;

  // Reads templates/abilities.json; a malformed file throws std::runtime_error naming the key.
  static AbilitiesDef Load();
};

}  // namespace content
