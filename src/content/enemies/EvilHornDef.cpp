#include "content/enemies/EvilHornDef.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

constexpr std::array<std::string_view, 30> KEYS = {
    "name", "health", "speed", "attackDistance", "waitAttackDuration", "exp", "numberOfGold", "weaponDamage",
    "spawnHeight", "strideSeconds", "attackSeconds", "mass",
    // The look.
    "height", "lineWidth", "girth", "skin", "shirt", "pants", "eye", "outline", "hat", "hatColor", "weapon",
    "wings", "wingColor", "parachuteColor", "sortingOrder",
    // Free notes for designers.
    "comment", "_comment", "notes"};

[[noreturn]] void Fail(const std::string& where, const char* key, const char* what) {
  throw std::runtime_error(where + ": \"" + key + "\" must be " + what);
}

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
  if (!entry.is_object()) throw std::runtime_error(where + " must be an object");
  for (const auto& item : entry.items()) {
    if (std::find(KEYS.begin(), KEYS.end(), item.key()) == KEYS.end())
      throw std::runtime_error(where + ": unknown key \"" + item.key() + "\"");
  }
  const TemplateJson json(entry, where);
  EvilHornDef def;
  def.name = json.String("name", def.name);
  def.health = json.Float("health", def.health);
  def.speed = json.Float("speed", def.speed);
  def.attackDistance = json.Float("attackDistance", def.attackDistance);
  def.waitAttackDuration = json.Float("waitAttackDuration", def.waitAttackDuration);
  def.exp = json.Float("exp", def.exp);
  def.numberOfGold = json.Float("numberOfGold", def.numberOfGold);
  def.weaponDamage = json.Float("weaponDamage", def.weaponDamage);
  def.spawnHeight = json.Float("spawnHeight", def.spawnHeight);
  def.strideSeconds = json.Float("strideSeconds", def.strideSeconds);
  def.attackSeconds = json.Float("attackSeconds", def.attackSeconds);
  def.mass = json.Float("mass", def.mass);
  def.look = ZombieLook::FromJson(json, def.look);
  if (def.name.empty()) Fail(where, "name", "a name");
  if (def.health <= 0.f) Fail(where, "health", "above 0");
  if (def.speed < 0.f) Fail(where, "speed", "0 or more");
  if (def.attackDistance <= 0.f) Fail(where, "attackDistance", "above 0");
  if (def.waitAttackDuration < 0.f) Fail(where, "waitAttackDuration", "0 or more");
  if (def.exp < 0.f) Fail(where, "exp", "0 or more");
  if (def.numberOfGold < 0.f || def.numberOfGold > 100.f) Fail(where, "numberOfGold", "from 0 to 100");
  if (def.weaponDamage < 0.f) Fail(where, "weaponDamage", "0 or more");
  if (def.strideSeconds <= 0.f) Fail(where, "strideSeconds", "above 0");
  if (def.attackSeconds <= 0.f) Fail(where, "attackSeconds", "above 0");
  if (def.mass <= 0.f) Fail(where, "mass", "above 0");
  if (def.look.weapon == "talons") Fail(where, "weapon", "\"claws\", \"club\" or \"cleaver\"");
  if (def.look.wings != "none") Fail(where, "wings", "\"none\": the boss walks");
  return def;
}

EvilHornDef EvilHornDef::Load() {
  const nlohmann::json data = LoadJson(FILE);
  const std::string where = std::string(FILE) + " boss";
  const auto boss = data.find("boss");
  if (boss == data.end()) throw std::runtime_error(std::string(FILE) + ": \"boss\" is missing");
  return FromJson(*boss, where);
}

const EvilHornDef& EvilHornDef::Loaded() {
  static const EvilHornDef boss = Load();
  return boss;
}

}  // namespace content
