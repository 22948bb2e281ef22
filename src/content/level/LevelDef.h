#pragma once
// What a level scene is made of, as a designer tunes it: the level's numbers, its look and its waves
// of enemies with their kinds and places. Read from levels/levelNN.json; keys left out keep these
// defaults.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// One enemy of a wave: its kind (a zombie kind's name, or the boss) and where it enters.
struct EnemyDef {
  std::string kind;
  float x = 12.f;
  std::optional<float> y;  // none: the kind's own height (walkers on the ground)
};

struct WaveDef {
  std::vector<EnemyDef> enemies;  // in order: in a boss wave the boss comes first
};

struct LevelDef {
  int level = 1;                             // map level, 1..24 (the scene is level + 1)
  float levelDifficulty = 1.f;               // scales the enemies' health and the coins
  int levelMinReward = 50;                   // coin unit of the prize wheel
  bool isBossFight = false;                  // the last wave holds the boss
  engine::Vector2 fireworkPoint{0.f, 4.5f};  // where the stickgirl's firework bursts
  std::string theme = "meadow";              // the background (see LevelScenery)
  std::vector<WaveDef> waves;

  // The values of data over the defaults; throws std::runtime_error naming where and the key when a
  // value has the wrong shape, and when the level has no wave or a wave has no enemy.
  static LevelDef FromJson(const nlohmann::json& data, const std::string& where);
  // levels/levelNN.json of map level level.
  static LevelDef Load(int level);
  static std::string FileOf(int level);
};

}  // namespace content
