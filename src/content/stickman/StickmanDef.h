#pragma once
// The values of the stickman's template that a designer tunes: his size, body, colliders, looks and
// the bars over his head. Read from templates/stickman.json; keys left out keep these defaults.

#include <nlohmann/json_fwd.hpp>

#include "content/stickman/StickmanPictures.h"
#include "engine/core/Math.h"
#include "tables/PhysicsLayers.h"

namespace content {

struct StickmanDef {
  static constexpr const char* FILE = "templates/stickman.json";

  float scale = 0.7f;  // world units per unit of the body's pictures
  float mass = 1.f;
  int layer = PhysicsLayers::DEFAULT;  // physics layer of the body and its trigger
  // The solid body that stands on the ground, and the trigger that meets the pick-ups, in body units
  // around the hip.
  engine::Vector2 bodySize{0.6f, 2.64f};
  engine::Vector2 bodyOffset{0.f, 0.12f};
  engine::Vector2 triggerSize{1.f, 2.7f};
  engine::Vector2 triggerOffset{0.f, 0.12f};
  float lineWidth = 0.14f;  // of the limbs and the torso
  StickmanColors colors;
  engine::Vector2 canvasSize{60.f, 16.f};  // the bars' world canvas, canvas units
  engine::Color healthColor = engine::Color::Bytes(220, 40, 40);
  engine::Color reloadColor = engine::Color::Bytes(240, 200, 40);
  engine::Color barBackColor = engine::Color::Bytes(20, 20, 20, 200);

  // The values of data over the defaults; throws std::runtime_error naming the file and the key
  // when a value has the wrong kind.
  static StickmanDef FromJson(const nlohmann::json& data);
  static StickmanDef Load();
};

}  // namespace content
