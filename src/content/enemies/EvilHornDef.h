#pragma once
// The values of the boss that a designer tunes: its stats before the level's difficulty and its gold
// (what its behaviour keeps), how it moves and its look. Read from enemies/boss.json; the reader's
// table holds each key's default and rule, and a key left out takes its default.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "content/enemies/ZombieLook.h"
#include "enemies/WalkerStats.h"

namespace content {

struct EvilHornDef : EvilHornStats {
  static constexpr const char* FILE = "enemies/boss.json";

  std::string name;          // the boss's object name
  float weaponDamage = 0.f;  // per strike, before the level's difficulty
  float spawnHeight = 0.f;   // feet height where a level puts it
  float strideSeconds = 0.f;
  float attackSeconds = 0.f;
  float mass = 0.f;
  ZombieLook look = DefaultLook();

  static ZombieLook DefaultLook();
  // The file's "boss" object; throws std::runtime_error naming the file and the key for an unknown
  // key, a value of the wrong kind or out of its range.
  static EvilHornDef FromJson(const nlohmann::json& entry, const std::string& where);
  static EvilHornDef Load();
  // The file's boss, read once.
  static const EvilHornDef& Loaded();
};

}  // namespace content
