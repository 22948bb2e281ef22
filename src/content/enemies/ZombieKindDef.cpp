/*
 * Reads the zombie kinds from their JSON list and keeps them for the whole run. Find goes through
 * Kinds, whose first call runs LoadAll, and that turns the entries into definitions with FromJson.
 * One table serves to refuse unknown keys, read values and check them, while what depends on the
 * plan is settled by hand in FromJson. Bad data throws before the list is handed out.
 */
#include "content/enemies/ZombieKindDef.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"
#include "content/templates/TunableTable.h"

namespace content {
namespace {

using Table = TunableTable<ZombieKindDef>;
using Row = Table::Row;

const NumberRule ABOVE_ZERO = NumberRule::Above(0., "above 0");
const NumberRule AT_LEAST_ONE = NumberRule::AtLeast(1., "at least 1");
const ReadLimits SPEED{0.f, 100.f};
const ReadLimits DISTANCE{0.f, 100.f};
const ReadLimits SECONDS{0.f, 3600.f};
// Starts above zero because strides and strikes time the animation clips, whose keys are fractions
// of these lengths.
const ReadLimits TEMPO{0.01f, 60.f};
const ReadLimits POINTS{0.f, 100000.f};

// The look's keys, and free notes for designers.
std::vector<std::string_view> OtherKeys() {
  std::vector<std::string_view> keys(ZombieLook::KEYS.begin(), ZombieLook::KEYS.end());
  keys.insert(keys.end(), {"comment", "_comment", "notes", "description"});
  return keys;
}

// A new tunable needs a field and a row here. Health must exceed 50 because, as its message says,
// 50 is taken off before the difficulty: the default 110 leaves 60, while 50 would leave nothing.
const Table& Tunables() {
  static const Table TABLE(
      {
          Row::Text("name", &ZombieKindDef::name, "Zombie1", {}, "a name"),
          Row::Text("plan", &ZombieKindDef::plan, "walker", {"walker", "flier"}, "\"walker\" or \"flier\""),
          Row::Number("health", &ZombieKindDef::health, 110.f, {1.f, 100000.f},
                      NumberRule::Above(50., "above 50 (50 is taken off before the difficulty)")),
          Row::Number("speed", &ZombieKindDef::speed, 1.f, SPEED),
          Row::Number("fallSpeed", &ZombieKindDef::fallSpeed, 1.5f, SPEED),
          Row::Number("attackDistance", &ZombieKindDef::attackDistance, 0.95f, DISTANCE, ABOVE_ZERO),
          Row::Number("waitAttackDuration", &ZombieKindDef::waitAttackDuration, 1.f, SECONDS),
          Row::Number("exp", &ZombieKindDef::exp, 8.f, POINTS),
          Row::Number("weaponDamage", &ZombieKindDef::weaponDamage, 8.f, POINTS),
          Row::Flag("isFalling", &ZombieKindDef::isFalling, false),
          Row::Flag("isFlyingUpDown", &ZombieKindDef::isFlyingUpDown, false),
          Row::Number("flySpeed", &ZombieKindDef::flySpeed, 0.7f, SPEED),
          Row::Number("spawnHeight", &ZombieKindDef::spawnHeight, -0.9f, {-1000.f, 1000.f}),
          Row::Number("strideSeconds", &ZombieKindDef::strideSeconds, 0.9f, TEMPO),
          Row::Number("attackSeconds", &ZombieKindDef::attackSeconds, 0.8f, TEMPO),
          Row::Number("mass", &ZombieKindDef::mass, 1.f, {0.001f, 10000.f}),
          Row::Count("headPoolSize", &ZombieKindDef::headPoolSize, 3, AT_LEAST_ONE),
          Row::Count("partPoolSize", &ZombieKindDef::partPoolSize, 2, AT_LEAST_ONE),
          Row::Number("headAliveDuration", &ZombieKindDef::headAliveDuration, 3.f, SECONDS, ABOVE_ZERO),
          Row::Number("partAliveDuration", &ZombieKindDef::partAliveDuration, 3.f, SECONDS, ABOVE_ZERO),
          Row::Range("partForceX", &ZombieKindDef::partForceX, {-3.f, 3.f}),
          Row::Range("partForceY", &ZombieKindDef::partForceY, {3.f, 6.f}),
          Row::Range("partTorque", &ZombieKindDef::partTorque, {-0.6f, 0.6f}),
          Row::Text("headThrow", &ZombieKindDef::headThrow, "knocked", {"knocked", "pushed"},
                    "\"knocked\" or \"pushed\""),
          Row::Pair("headPush", &ZombieKindDef::headPush, {3.5f, 3.f}),
          Row::Number("headTorque", &ZombieKindDef::headTorque, 10.f, {-10000.f, 10000.f}),
      },
      OtherKeys());
  return TABLE;
}

[[noreturn]] void Fail(const std::string& where, const char* key, const char* what) {
  throw std::runtime_error(where + ": \"" + key + "\" must be " + what);
}

}  // namespace

ZombieKindDef ZombieKindDef::FromJson(const nlohmann::json& entry, const std::string& where) {
  Tunables().RefuseUnknownKeys(entry, where);
  const TemplateJson json(entry, where);
  ZombieKindDef def;
  // Has to come before the look, since the plan read here decides which defaults the look starts
  // from.
  Tunables().Read(json, def);
  ZombieLook lookDefaults;
  // These are only defaults: a flier that names "bug" wings keeps them, and one that leaves the
  // key out gets "bat".
  if (def.IsFlier()) {
    lookDefaults.weapon = "talons";
    lookDefaults.wings = "bat";
  }
  def.look = ZombieLook::FromJson(json, lookDefaults);

  Tunables().Check(def, where);
  // Plan and look must agree, because a flier strikes with its foot and a walker with its hand. No
  // rule here forbids a walker wings.
  if (def.IsFlier() && def.look.weapon != "talons") Fail(where, "weapon", "\"talons\" for a flier");
  if (!def.IsFlier() && def.look.weapon == "talons")
    Fail(where, "weapon", "\"claws\", \"club\" or \"cleaver\" for a walker");
  if (def.IsFlier() && def.look.wings == "none") Fail(where, "wings", "\"bat\" or \"bug\" for a flier");
  return def;
}

std::vector<ZombieKindDef> ZombieKindDef::LoadAll() {
  const nlohmann::json& data = LoadJson(FILE);
  const std::string file(FILE);
  const auto list = data.find("kinds");
  // An empty list is refused as well, so Kinds holds at least one kind once it has loaded.
  if (list == data.end() || !list->is_array() || list->empty())
    throw std::runtime_error(file + ": \"kinds\" must be a list of zombie kinds");
  std::vector<ZombieKindDef> kinds;
  for (std::size_t i = 0; i < list->size(); ++i) {
    ZombieKindDef def = FromJson((*list)[i], file + " kinds[" + std::to_string(i) + "]");
    // Names must be unique because Find returns the first match and AddEnemyPools pools a name
    // once. The default name is "Zombie1", so two entries that both leave it out clash, and the
    // later one is reported.
    for (const ZombieKindDef& earlier : kinds) {
      if (earlier.name == def.name)
        throw std::runtime_error(file + " kinds[" + std::to_string(i) + "]: the name \"" + def.name +
                                 "\" is taken");
    }
    kinds.push_back(std::move(def));
  }
  return kinds;
}

// The list does not change after loading, so references and pointers to its elements stay good,
// which AddEnemyPools relies on. If LoadAll throws, the next call tries again.
const std::vector<ZombieKindDef>& ZombieKindDef::Kinds() {
  static const std::vector<ZombieKindDef> KINDS = LoadAll();
  return KINDS;
}

// Compares whole names, case included, in the order of the file.
const ZombieKindDef& ZombieKindDef::Find(std::string_view kindName) {
  const std::vector<ZombieKindDef>& kinds = Kinds();
  for (const ZombieKindDef& kind : kinds) {
    if (kind.name == kindName) return kind;
  }
  std::string names;
  // Joins the known names for the message with no comma before the first, as in "A, B, C".
  for (const ZombieKindDef& kind : kinds) names += (names.empty() ? "" : ", ") + kind.name;
  throw std::runtime_error(std::string(FILE) + ": no zombie kind \"" + std::string(kindName) +
                           "\" (there are " + names + ")");
}

}  // namespace content
