#pragma once
// The values of one kind of zombie that a designer tunes: its stats before the level's difficulty
// (what its behaviour keeps), how it moves, its look, the pools of its loose head and parts, and
// how those fly. Read from enemies/zombies.json; the reader's table holds each key's default, range
// and rule, and a key left out takes its default.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/enemies/ZombieLook.h"
#include "enemies/WalkerStats.h"
#include "engine/core/Math.h"

namespace content {

struct ZombieKindDef : ZombieStats {
  static constexpr const char* FILE = "enemies/zombies.json";

  std::string name;  // the zombie's object name (single-death kinds go by it)
  // "walker" (on foot; with isFalling it comes down on a parachute first) or "flier" (wings, talons).
  std::string plan;
  float weaponDamage = 0.f;  // per strike, before the level's difficulty
  // Height of the feet where a level puts this kind: walkers on the ground, parachutists high up,
  // fliers at the height of the stickman's head.
  float spawnHeight = 0.f;
  float strideSeconds = 0.f;  // one walking step of both legs, or one wing beat of a flier
  float attackSeconds = 0.f;  // one strike, from the wind-up to the rest
  float mass = 0.f;
  ZombieLook look;

  // The loose head of a head shot and the loose parts of an explosion.
  int headPoolSize = 0;
  int partPoolSize = 0;  // copies of each part
  float headAliveDuration = 0.f;
  float partAliveDuration = 0.f;
  engine::Vector2 partForceX{};  // range of a part's throw, N·s
  engine::Vector2 partForceY{};
  engine::Vector2 partTorque{};  // range of its spin, over one step
  // A head shot's head: "knocked" off with the game's fixed knock, or "pushed" with this kind's own
  // push (backwards and up, N·s) and spin.
  std::string headThrow;
  engine::Vector2 headPush{};
  float headTorque = 0.f;

  // Pool tag of the loose head in the zombie pooler, and the name of the kind's body-part pooler.
  std::string DummyHeadTag() const { return name + "-Head"; }
  std::string BodyPartPoolerName() const { return name + "-BodyParts"; }
  bool IsFlier() const { return plan == "flier"; }

  // One entry of the file (where names it in messages); throws std::runtime_error naming the entry
  // and the key for an unknown key, a value of the wrong kind or out of its range.
  static ZombieKindDef FromJson(const nlohmann::json& entry, const std::string& where);
  // Every kind of the file, in order; throws std::runtime_error naming the file and the fault.
  static std::vector<ZombieKindDef> LoadAll();
  // The kinds of the file, read once.
  static const std::vector<ZombieKindDef>& Kinds();
  // The kind of that name; throws std::runtime_error naming the kinds there are when it is unknown.
  static const ZombieKindDef& Find(std::string_view kindName);
};

}  // namespace content
