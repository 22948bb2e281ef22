#include "content/enemies/ZombieKindDef.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

constexpr std::array<std::string_view, 45> KEYS = {
    "name", "plan", "health", "speed", "fallSpeed", "attackDistance", "waitAttackDuration", "exp",
    "weaponDamage", "isFalling", "isFlyingUpDown", "flySpeed", "spawnHeight", "strideSeconds",
    "attackSeconds", "mass", "headPoolSize", "partPoolSize", "headAliveDuration", "partAliveDuration",
    "partForceX", "partForceY", "partTorque", "headThrow", "headPush", "headTorque",
    // The look.
    "height", "lineWidth", "girth", "skin", "shirt", "pants", "eye", "outline", "hat", "hatColor", "weapon",
    "wings", "wingColor", "parachuteColor", "sortingOrder",
    // Free notes for designers.
    "comment", "_comment", "notes", "description"};

[[noreturn]] void Fail(const std::string& where, const char* key, const char* what) {
  throw std::runtime_error(where + ": \"" + key + "\" must be " + what);
}

void RequireRange(const std::string& where, const char* key, engine::Vector2 range) {
  if (range.x > range.y) Fail(where, key, "a range [min, max] with min at most max");
}

}  // namespace

ZombieKindDef ZombieKindDef::FromJson(const nlohmann::json& entry, const std::string& where) {
  if (!entry.is_object()) throw std::runtime_error(where + " must be an object");
  for (const auto& item : entry.items()) {
    if (std::find(KEYS.begin(), KEYS.end(), item.key()) == KEYS.end())
      throw std::runtime_error(where + ": unknown key \"" + item.key() + "\"");
  }
  const TemplateJson json(entry, where);
  ZombieKindDef def;
  def.name = json.String("name", def.name);
  def.plan = json.String("plan", def.plan);
  def.health = json.Float("health", def.health, 1.f, 100000.f);
  def.speed = json.Float("speed", def.speed, 0.f, 100.f);
  def.fallSpeed = json.Float("fallSpeed", def.fallSpeed, 0.f, 100.f);
  def.attackDistance = json.Float("attackDistance", def.attackDistance, 0.f, 100.f);
  def.waitAttackDuration = json.Float("waitAttackDuration", def.waitAttackDuration, 0.f, 3600.f);
  def.exp = json.Float("exp", def.exp, 0.f, 100000.f);
  def.weaponDamage = json.Float("weaponDamage", def.weaponDamage, 0.f, 100000.f);
  def.isFalling = json.Bool("isFalling", def.isFalling);
  def.isFlyingUpDown = json.Bool("isFlyingUpDown", def.isFlyingUpDown);
  def.flySpeed = json.Float("flySpeed", def.flySpeed, 0.f, 100.f);
  def.spawnHeight = json.Float("spawnHeight", def.spawnHeight, -1000.f, 1000.f);
  def.strideSeconds = json.Float("strideSeconds", def.strideSeconds, 0.01f, 60.f);
  def.attackSeconds = json.Float("attackSeconds", def.attackSeconds, 0.01f, 60.f);
  def.mass = json.Float("mass", def.mass, 0.001f, 10000.f);
  def.headPoolSize = json.Count("headPoolSize", def.headPoolSize);
  def.partPoolSize = json.Count("partPoolSize", def.partPoolSize);
  def.headAliveDuration = json.Float("headAliveDuration", def.headAliveDuration, 0.f, 3600.f);
  def.partAliveDuration = json.Float("partAliveDuration", def.partAliveDuration, 0.f, 3600.f);
  def.partForceX = json.Vec2("partForceX", def.partForceX);
  def.partForceY = json.Vec2("partForceY", def.partForceY);
  def.partTorque = json.Vec2("partTorque", def.partTorque);
  def.headThrow = json.String("headThrow", def.headThrow);
  def.headPush = json.Vec2("headPush", def.headPush);
  def.headTorque = json.Float("headTorque", def.headTorque, -10000.f, 10000.f);
  ZombieLook lookDefaults;
  if (def.IsFlier()) {
    lookDefaults.weapon = "talons";
    lookDefaults.wings = "bat";
  }
  def.look = ZombieLook::FromJson(json, lookDefaults);

  if (def.name.empty()) Fail(where, "name", "a name");
  if (def.plan != "walker" && def.plan != "flier") Fail(where, "plan", "\"walker\" or \"flier\"");
  if (def.health <= 50.f) Fail(where, "health", "above 50 (50 is taken off before the difficulty)");
  if (def.speed < 0.f) Fail(where, "speed", "0 or more");
  if (def.fallSpeed < 0.f) Fail(where, "fallSpeed", "0 or more");
  if (def.attackDistance <= 0.f) Fail(where, "attackDistance", "above 0");
  if (def.waitAttackDuration < 0.f) Fail(where, "waitAttackDuration", "0 or more");
  if (def.exp < 0.f) Fail(where, "exp", "0 or more");
  if (def.weaponDamage < 0.f) Fail(where, "weaponDamage", "0 or more");
  if (def.flySpeed < 0.f) Fail(where, "flySpeed", "0 or more");
  if (def.strideSeconds <= 0.f) Fail(where, "strideSeconds", "above 0");
  if (def.attackSeconds <= 0.f) Fail(where, "attackSeconds", "above 0");
  if (def.mass <= 0.f) Fail(where, "mass", "above 0");
  if (def.headPoolSize < 1) Fail(where, "headPoolSize", "at least 1");
  if (def.partPoolSize < 1) Fail(where, "partPoolSize", "at least 1");
  if (def.headAliveDuration <= 0.f) Fail(where, "headAliveDuration", "above 0");
  if (def.partAliveDuration <= 0.f) Fail(where, "partAliveDuration", "above 0");
  RequireRange(where, "partForceX", def.partForceX);
  RequireRange(where, "partForceY", def.partForceY);
  RequireRange(where, "partTorque", def.partTorque);
  if (def.headThrow != "knocked" && def.headThrow != "pushed")
    Fail(where, "headThrow", "\"knocked\" or \"pushed\"");
  if (def.IsFlier() && def.look.weapon != "talons") Fail(where, "weapon", "\"talons\" for a flier");
  if (!def.IsFlier() && def.look.weapon == "talons")
    Fail(where, "weapon", "\"claws\", \"club\" or \"cleaver\" for a walker");
  if (def.IsFlier() && def.look.wings == "none") Fail(where, "wings", "\"bat\" or \"bug\" for a flier");
  return def;
}

std::vector<ZombieKindDef> ZombieKindDef::LoadAll() {
  const nlohmann::json data = LoadJson(FILE);
  const std::string file(FILE);
  const auto list = data.find("kinds");
  if (list == data.end() || !list->is_array() || list->empty())
    throw std::runtime_error(file + ": \"kinds\" must be a list of zombie kinds");
  std::vector<ZombieKindDef> kinds;
  for (std::size_t i = 0; i < list->size(); ++i) {
    ZombieKindDef def = FromJson((*list)[i], file + " kinds[" + std::to_string(i) + "]");
    for (const ZombieKindDef& earlier : kinds) {
      if (earlier.name == def.name)
        throw std::runtime_error(file + " kinds[" + std::to_string(i) + "]: the name \"" + def.name +
                                 "\" is taken");
    }
    kinds.push_back(std::move(def));
  }
  return kinds;
}

const std::vector<ZombieKindDef>& ZombieKindDef::Kinds() {
  static const std::vector<ZombieKindDef> kinds = LoadAll();
  return kinds;
}

const ZombieKindDef& ZombieKindDef::Find(std::string_view kindName) {
  const std::vector<ZombieKindDef>& kinds = Kinds();
  for (const ZombieKindDef& kind : kinds) {
    if (kind.name == kindName) return kind;
  }
  std::string names;
  for (const ZombieKindDef& kind : kinds) names += (names.empty() ? "" : ", ") + kind.name;
  throw std::runtime_error(std::string(FILE) + ": no zombie kind \"" + std::string(kindName) +
                           "\" (there are " + names + ")");
}

}  // namespace content
