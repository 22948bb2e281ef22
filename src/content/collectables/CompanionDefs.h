#pragma once
// What the level's companions are made of, as a designer tunes them in collectables/companions.json:
// the supply pig with its egg and the egg's two halves, the stickgirl with her confetti, the firework
// rocket, and the plain effects they spawn (explosions of the rocket).

#include <string>
#include <vector>

#include "content/templates/EffectTemplate.h"
#include "engine/core/Math.h"
#include "tables/PhysicsLayers.h"

namespace content {

class TemplateJson;

struct PigDef {
  engine::Vector2 position{13.2f, -0.88f};  // its feet, off screen until it runs
  float speed = 3.f;                        // units per second
  float limitPosX = 13.2f;                  // a run ends past ±limitPosX
  float length = 1.2f;                      // of the body, snout to tail
  float runPeriod = 0.36f;                  // seconds of one stride
  engine::Color body = engine::Color::Bytes(245, 170, 185);
  engine::Color dark = engine::Color::Bytes(200, 110, 130);
  int sortingOrder = 40;
  // The egg on its back, a trigger the shots meet on eggLayer.
  engine::Vector2 eggOffset{0.05f, 0.98f};
  float eggRadius = 0.22f;
  engine::Color eggShell = engine::Color::Bytes(250, 245, 230);
  engine::Color eggSpots = engine::Color::Bytes(120, 200, 120);
  int eggLayer = PhysicsLayers::DEFAULT;

  static PigDef FromJson(const TemplateJson& json);
};

// One half of a shot egg, thrown to its side.
struct BrokenEggDef {
  std::string tag = "BrokenUpperEgg";  // pool tag and object name
  int poolSize = 2;
  bool upper = true;             // the dome (true) or the cup
  float forceXDirection = -1.f;  // -1 or +1
  float aliveDuration = 2.5f;
  float fadeDuration = 0.6f;  // of the fade once it lies on the ground
  float radius = 0.12f;       // of the solid circle it lands on
  int sortingOrder = 125;

  static BrokenEggDef FromJson(const TemplateJson& json);
};

struct StickgirlDef {
  engine::Vector2 position{-6.6f, -0.88f};  // her feet
  float height = 2.1f;                      // feet to the top of the head
  float lineWidth = 0.08f;
  engine::Color stick = engine::Color::Bytes(25, 25, 30);
  engine::Color face = engine::Color::Bytes(250, 250, 245);
  engine::Color dress = engine::Color::Bytes(235, 80, 140);
  engine::Color hair = engine::Color::Bytes(120, 70, 30);
  engine::Color flag = engine::Color::Bytes(250, 250, 250);
  int sortingOrder = 30;
  // Confetti over the field: child 0 in the middle, 1 and 2 spread to the left and right.
  engine::Vector2 confettiCenter{0.f, 7.6f};
  float confettiSpread = 5.f;
  float confettiFall = 8.5f;   // units from the top to the bottom of the rain
  float confettiPeriod = 3.f;  // seconds of one fall
  int confettiPieces = 16;     // per confetti
  std::vector<engine::Color> confettiColors = {
      engine::Color::Bytes(240, 60, 60), engine::Color::Bytes(250, 200, 40),
      engine::Color::Bytes(60, 180, 240), engine::Color::Bytes(90, 210, 90),
      engine::Color::Bytes(200, 90, 230)};

  static StickgirlDef FromJson(const TemplateJson& json);
};

struct FireworkDef {
  std::string tag = "FireworkRocket";  // pool tag and object name
  int poolSize = 2;
  float size = 0.5f;  // tip to tail
  engine::Color body = engine::Color::Bytes(220, 50, 60);
  engine::Color accent = engine::Color::Bytes(255, 210, 80);
  int sortingOrder = 215;

  static FireworkDef FromJson(const TemplateJson& json);
};

struct CompanionsDef {
  PigDef pig;
  std::vector<BrokenEggDef> brokenEggs;
  StickgirlDef stickgirl;
  FireworkDef firework;
  std::vector<EffectDef> effects;  // plain pooled effects of the companions ("FireworkExplosion")

  // collectables/companions.json; throws std::runtime_error naming the file, the entry and the key
  // when a value is malformed.
  static CompanionsDef Load();
};

}  // namespace content
