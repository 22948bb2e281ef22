#pragma once
// The values of the boss that a designer tunes: its stats before the level's difficulty, its gold,
// how it moves and its look. Read from enemies/boss.json; keys left out keep these defaults.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "content/enemies/ZombieLook.h"

namespace content {

struct EvilHornDef {
  static constexpr const char* FILE = "enemies/boss.json";

  std::string name = "EvilHorn";  // the boss's object name
  float health = 2500.f;          // before the level's difficulty
  float speed = 0.8f;             // units per second
  float attackDistance = 1.5f;
  float waitAttackDuration = 1.2f;
  float exp = 40.f;
  float numberOfGold = 10.f;  // "BossGold" coins at its death
  float weaponDamage = 25.f;  // per strike, before the level's difficulty
  float spawnHeight = -0.9f;  // feet height where a level puts it
  float strideSeconds = 1.2f;
  float attackSeconds = 1.1f;
  float mass = 3.f;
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
