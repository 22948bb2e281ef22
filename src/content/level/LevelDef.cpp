/*
 * Turns a level's JSON into a LevelDef and refuses data without waves or enemies. Load derives the
 * file name, has FromJson read the content, then checks that the level number inside is the one
 * asked for. The error text grows with the nesting, as in "waves[1] enemies[0]", so a designer can
 * find the entry.
 */
#include "content/level/LevelDef.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {

LevelDef LevelDef::FromJson(const nlohmann::json& data, const std::string& where) {
  if (!data.is_object()) throw std::runtime_error(where + ": the level must be an object");
  const TemplateJson json(data, where);
  LevelDef def;
  // Each field's current value is passed as the fallback, so the defaults are written once, in the
  // struct.
  def.level = json.Int("level", def.level, 1, 200);
  def.levelDifficulty = json.Float("levelDifficulty", def.levelDifficulty, 0.f, 1000.f);
  def.levelMinReward = json.Int("levelMinReward", def.levelMinReward, 0, 100000);
  def.isBossFight = json.Bool("isBossFight", def.isBossFight);
  def.fireworkPoint = json.Vec2("fireworkPoint", def.fireworkPoint);
  def.theme = json.String("theme", def.theme);

  const auto waves = data.find("waves");
  if (waves == data.end() || !waves->is_array() || waves->empty()) {
    throw std::runtime_error(where + ": \"waves\" must be a list of at least one wave");
  }
  for (std::size_t w = 0; w < waves->size(); ++w) {
    const std::string waveWhere = where + " waves[" + std::to_string(w) + "]";
    const nlohmann::json& wave = (*waves)[w];
    // A wave that is no object gets its end iterator, and the test below stops at is_object before
    // that iterator is compared or read.
    const auto enemies = wave.is_object() ? wave.find("enemies") : wave.end();
    if (!wave.is_object() || enemies == wave.end() || !enemies->is_array() || enemies->empty()) {
      throw std::runtime_error(waveWhere + ": \"enemies\" must be a list of at least one enemy");
    }
    WaveDef waveDef;
    for (std::size_t e = 0; e < enemies->size(); ++e) {
      const std::string enemyWhere = waveWhere + " enemies[" + std::to_string(e) + "]";
      const nlohmann::json& enemy = (*enemies)[e];
      if (!enemy.is_object()) throw std::runtime_error(enemyWhere + ": an enemy must be an object");
      const TemplateJson entry(enemy, enemyWhere);
      EnemyDef enemyDef;
      enemyDef.kind = entry.String("kind", "");
      // A kind that is left out and one that is empty end up the same here, as neither names an
      // enemy.
      if (enemyDef.kind.empty()) throw std::runtime_error(enemyWhere + ": \"kind\" must name a zombie kind");
      enemyDef.x = entry.Float("x", enemyDef.x, -1000.f, 1000.f);
      // y stays unset without its key, because 0 is a real height and differs from "the kind's
      // own".
      if (enemy.contains("y")) enemyDef.y = entry.Float("y", 0.f, -1000.f, 1000.f);
      waveDef.enemies.push_back(std::move(enemyDef));
    }
    def.waves.push_back(std::move(waveDef));
  }
  return def;
}

std::string LevelDef::FileOf(int level) {
  // Two digits at least: level 7 gives levels/level07.json. Even the longest int takes 29 of the
  // 32 bytes.
  char name[32];
  std::snprintf(name, sizeof name, "levels/level%02d.json", level);
  return name;
}

LevelDef LevelDef::Load(int level) {
  const std::string file = FileOf(level);
  LevelDef def = FromJson(LoadJson(file), file);
  // Catches a copied file whose number was not changed. A file without the key reads as level 1,
  // so it passes for level 1 alone.
  if (def.level != level) {
    throw std::runtime_error(file + ": \"level\" is " + std::to_string(def.level) + " in the file of level " +
                             std::to_string(level));
  }
  return def;
}

}  // namespace content
