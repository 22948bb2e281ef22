#pragma once
// What the collectable pooler's drops are made of, as a designer tunes them in
// collectables/drops.json: the coins, the brain and the egg's supply items, and the physics layers
// their bodies and pick-up triggers are on.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tables/PhysicsLayers.h"

namespace content {

class TemplateJson;

// One drop of the pool: a coin, the brain, or a supply item.
struct DropDef {
  std::string tag = "SmallGold";   // pool tag and object name
  std::string objectTag = "Coin";  // what the stickman's trigger sees ("Coin", "PotOfGold", "Wing", ...)
  int poolSize = 8;
  // The look: "coin", "bossGold", "pot", "brain", "wings", "medKit", "antidote" or "stimPack".
  std::string look = "coin";
  float size = 0.28f;  // world units across
  engine::Color color = engine::Color::Bytes(245, 200, 40);
  engine::Color rim = engine::Color::Bytes(200, 140, 20);
  engine::Color mark = engine::Color::Bytes(255, 240, 150);
  float radius = 0.14f;        // of the solid circle that lands on the ground
  float pickUpRadius = 0.22f;  // of the trigger the stickman walks into
  float aliveDuration = 10.f;
  int sortingOrder = 120;
  // Coins only.
  std::string coinType = "Gold";
  int value = 1;
  bool applyForce = true;
  bool isBossGold = false;
  // Seconds of one turn of a coin's spin (0: it does not spin); of a supply item's bob.
  float spinPeriod = 0.9f;

  // The coin behaviour is on coins and the pot of gold; the brain's on "Brain"; the rest are supply items.
  bool IsCoin() const { return objectTag == "Coin" || objectTag == "PotOfGold"; }
  bool IsBrain() const { return objectTag == "Brain"; }

  static DropDef FromJson(const TemplateJson& json);
};

struct DropsDef {
  int dropLayer = PhysicsLayers::DROPS;      // the drops' solid bodies: they meet the ground only
  int pickUpLayer = PhysicsLayers::DEFAULT;  // the pick-up triggers: on the stickman's layer
  std::vector<DropDef> drops;

  // collectables/drops.json; throws std::runtime_error naming the file, the entry and the key when
  // a value is malformed.
  static DropsDef Load();
};

// Whether look names one of the drops' pictures.
bool IsDropLook(const std::string& look);

}  // namespace content
