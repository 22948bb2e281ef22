/*
 * Reads the boss's definition from JSON and throws on bad data. Loaded is the shared entry: its
 * first call runs Load, which picks the file's "boss" object and hands it to FromJson. There one
 * table serves to refuse unknown keys, read values or defaults, and check the rules. The look is
 * read apart from the table, starting from DefaultLook.
 */
#include "content/enemies/EvilHornDef.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"
#include "content/templates/TunableTable.h"

namespace content {
namespace {
// The boss's table helpers, named apart from the zombie kinds' (ZombieKindDef.cpp has its own of each).
namespace horn {

using Table = TunableTable<EvilHornDef>;
using Row = Table::Row;

const NumberRule ABOVE_ZERO = NumberRule::Above(0., "above 0");
const NumberRule NOT_BELOW_ZERO = NumberRule::AtLeast(0., "0 or more");

// The look's keys, and free notes for designers.
std::vector<std::string_view> OtherKeys() {
  std::vector<std::string_view> keys(ZombieLook::KEYS.begin(), ZombieLook::KEYS.end());
  keys.insert(keys.end(), {"comment", "_comment", "notes"});
  return keys;
}

// A row ties a key to its field, default and rule, so a new tunable needs a field and a row here.
// Built on the first call and kept.
const Table& Tunables() {
  static const Table TABLE(
      {
          Row::Text("name", &EvilHornDef::name, "EvilHorn", {}, "a name"),
          Row::Number("health", &EvilHornDef::health, 2500.f, ReadLimits{}, ABOVE_ZERO),
          Row::Number("speed", &EvilHornDef::speed, 0.8f, ReadLimits{}, NOT_BELOW_ZERO),
          Row::Number("attackDistance", &EvilHornDef::attackDistance, 1.5f, ReadLimits{}, ABOVE_ZERO),
          Row::Number("waitAttackDuration", &EvilHornDef::waitAttackDuration, 1.2f, ReadLimits{},
                      NOT_BELOW_ZERO),
          Row::Number("exp", &EvilHornDef::exp, 40.f, ReadLimits{}, NOT_BELOW_ZERO),
          Row::Number("numberOfGold", &EvilHornDef::numberOfGold, 10.f, ReadLimits{},
                      NumberRule::FromTo(0., 100., "from 0 to 100")),
          Row::Number("weaponDamage", &EvilHornDef::weaponDamage, 25.f, ReadLimits{}, NOT_BELOW_ZERO),
          Row::Number("spawnHeight", &EvilHornDef::spawnHeight, -0.9f),
          Row::Number("strideSeconds", &EvilHornDef::strideSeconds, 1.2f, ReadLimits{}, ABOVE_ZERO),
          Row::Number("attackSeconds", &EvilHornDef::attackSeconds, 1.1f, ReadLimits{}, ABOVE_ZERO),
          Row::Number("mass", &EvilHornDef::mass, 3.f, ReadLimits{}, ABOVE_ZERO),
      },
      OtherKeys());
  return TABLE;
}

// For rules the table does not hold. A winged boss gives: enemies/boss.json boss: "wings" must be
// "none": the boss walks.
[[noreturn]] void Fail(const std::string& where, const char* key, const char* what) {
  throw std::runtime_error(where + ": \"" + key + "\" must be " + what);
}

}  // namespace horn
}  // namespace

ZombieLook EvilHornDef::DefaultLook() {
  ZombieLook look;
  look.height = 3.f;
  look.lineWidth = 0.2f;
  look.girth = 1.8f;
  look.skin = engine::Color::Bytes(150, 42, 38);
  look.shirt = engine::Color::Bytes(48, 36, 34);
  look.pants = engine::Color::Bytes(36, 30, 30);
  look.eye = engine::Color::Bytes(255, 210, 40);
  look.outline = engine::Color::Bytes(30, 12, 12);
  look.hat = "horns";
  look.hatColor = engine::Color::Bytes(236, 226, 200);
  look.weapon = "cleaver";
  return look;
}

EvilHornDef EvilHornDef::FromJson(const nlohmann::json& entry, const std::string& where) {
  // Comes before reading, because a misspelt key such as "helth" would otherwise go unnoticed and
  // health would stay at 2500.
  horn::Tunables().RefuseUnknownKeys(entry, where);
  const TemplateJson json(entry, where);
  EvilHornDef def;
  horn::Tunables().Read(json, def);
  // def.look already holds DefaultLook, so a look key left out keeps the boss's value, for example
  // a height of 3.
  def.look = ZombieLook::FromJson(json, def.look);
  horn::Tunables().Check(def, where);
  if (def.look.weapon == "talons") horn::Fail(where, "weapon", "\"claws\", \"club\" or \"cleaver\"");
  if (def.look.wings != "none") horn::Fail(where, "wings", "\"none\": the boss walks");
  return def;
}

EvilHornDef EvilHornDef::Load() {
  const nlohmann::json& data = LoadJson(FILE);
  const std::string where = std::string(FILE) + " boss";
  const auto boss = data.find("boss");
  // find also gives end when the file's top level is not an object, so that is reported as missing
  // too.
  if (boss == data.end()) throw std::runtime_error(std::string(FILE) + ": \"boss\" is missing");
  return FromJson(*boss, where);
}

// If Load throws, nothing is kept and the next call tries again; after a success the same object
// is returned for the rest of the run.
const EvilHornDef& EvilHornDef::Loaded() {
  static const EvilHornDef BOSS = Load();
  return BOSS;
}

}  // namespace content
