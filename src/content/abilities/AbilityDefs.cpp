/*
 * Turns the abilities' JSON file into plain structs that the pictures and pools are built from.
 * Loading starts at the root, picks out one section per ability, and passes each to that struct's
 * own reader together with a label for error messages. A reader starts from the struct's initial
 * values and offers each one as the fallback for its key. Sizes, masses and periods that must be
 * positive are checked after reading, and a bad value ends the load with an exception that says
 * where it was found.
 */
#include "content/abilities/AbilityDefs.h"

#include <stdexcept>
#include <string>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

constexpr const char* FILE_NAME = "templates/abilities.json";

// Finds one ability's object in the root. A missing key is allowed and gives an empty object, so
// that ability runs on its defaults. A key that is present but holds something else, such as a
// list or null, throws.
const nlohmann::json& Section(const nlohmann::json& root, const char* key) {
  // Static because the function returns a reference, which must still be valid after the call when
  // the key is missing.
  static const nlohmann::json EMPTY = nlohmann::json::object();
  const auto it = root.find(key);
  if (it == root.end()) return EMPTY;
  if (!it->is_object())
    throw std::runtime_error(std::string(FILE_NAME) + ": \"" + key + "\" must be an object");
  return *it;
}

}  // namespace

// The struct's initial values serve as the fallbacks, so a default is changed in the header and
// nowhere else.
GrenadeDef GrenadeDef::FromJson(const TemplateJson& json) {
  GrenadeDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.forceX = json.Float("forceX", def.forceX);
  def.forceY = json.Float("forceY", def.forceY);
  def.torque = json.Float("torque", def.torque);
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  def.mass = json.Float("mass", def.mass);
  def.radius = json.Float("radius", def.radius);
  def.bodyColor = json.Color("bodyColor", def.bodyColor);
  def.bandColor = json.Color("bandColor", def.bandColor);
  def.leverColor = json.Color("leverColor", def.leverColor);
  def.sparkColor = json.Color("sparkColor", def.sparkColor);
  def.sparkPeriod = json.Float("sparkPeriod", def.sparkPeriod);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  // The check runs on the final values, so it covers the defaults as well as the file. Zero is
  // refused too. The forces and the torque may have either sign; the default torque is in fact
  // negative.
  if (def.radius <= 0.f || def.mass <= 0.f || def.sparkPeriod <= 0.f) {
    throw std::runtime_error(json.Where() + ": \"radius\", \"mass\" and \"sparkPeriod\" must be above 0");
  }
  return def;
}

MineDef MineDef::FromJson(const TemplateJson& json) {
  MineDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.forceY = json.Float("forceY", def.forceY);
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  def.mass = json.Float("mass", def.mass);
  def.size = json.Vec2("size", def.size);
  def.bodyColor = json.Color("bodyColor", def.bodyColor);
  def.rimColor = json.Color("rimColor", def.rimColor);
  def.lightColor = json.Color("lightColor", def.lightColor);
  def.spinSpeed = json.Float("spinSpeed", def.spinSpeed);
  def.blinkPeriod = json.Float("blinkPeriod", def.blinkPeriod);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  // Both sides of the size are tested separately, so {0.5, 0} fails although its width is fine.
  if (def.size.x <= 0.f || def.size.y <= 0.f || def.mass <= 0.f || def.blinkPeriod <= 0.f) {
    throw std::runtime_error(json.Where() + ": \"size\", \"mass\" and \"blinkPeriod\" must be above 0");
  }
  return def;
}

ExplosionDef ExplosionDef::FromJson(const TemplateJson& json) {
  ExplosionDef def;
  def.equipmentName = json.String("equipmentName", def.equipmentName);
  // The comparison is exact, so "grenade" in lower case is refused. A missing key passes, since
  // the default is "Grenade".
  if (def.equipmentName != "Mine" && def.equipmentName != "Grenade" && def.equipmentName != "SUV") {
    throw std::runtime_error(json.Where() + ": \"equipmentName\" must be Mine, Grenade or SUV");
  }
  def.radius = json.Float("radius", def.radius);
  if (def.radius <= 0.f) throw std::runtime_error(json.Where() + ": \"radius\" must be above 0");
  // The look is read from the same JSON object, so the effect's keys stand beside "equipmentName"
  // and "radius" and not in an object of their own.
  def.art = EffectDef::FromJson(json);
  return def;
}

SUVDef SUVDef::FromJson(const TemplateJson& json) {
  SUVDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.speed = json.Float("speed", def.speed);
  def.mass = json.Float("mass", def.mass);
  def.length = json.Float("length", def.length);
  def.height = json.Float("height", def.height);
  def.wheelRadius = json.Float("wheelRadius", def.wheelRadius);
  def.wheelBase = json.Float("wheelBase", def.wheelBase);
  def.triggerSize = json.Vec2("triggerSize", def.triggerSize);
  def.seat = json.Vec2("seat", def.seat);
  def.bodyColor = json.Color("bodyColor", def.bodyColor);
  def.plateColor = json.Color("plateColor", def.plateColor);
  def.windowColor = json.Color("windowColor", def.windowColor);
  def.tireColor = json.Color("tireColor", def.tireColor);
  def.hubColor = json.Color("hubColor", def.hubColor);
  def.gunColor = json.Color("gunColor", def.gunColor);
  def.arrowColor = json.Color("arrowColor", def.arrowColor);
  def.arrowHeight = json.Float("arrowHeight", def.arrowHeight);
  def.arrowBob = json.Float("arrowBob", def.arrowBob);
  def.wheelSpinSpeed = json.Float("wheelSpinSpeed", def.wheelSpinSpeed);
  def.bodyOrder = json.Int("bodyOrder", def.bodyOrder);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  // One message covers the whole group, so it names each key that could be at fault and not the
  // one that failed.
  if (def.length <= 0.f || def.height <= 0.f || def.wheelRadius <= 0.f || def.mass <= 0.f ||
      def.triggerSize.x <= 0.f || def.triggerSize.y <= 0.f) {
    throw std::runtime_error(
        json.Where() +
        ": \"length\", \"height\", \"wheelRadius\", \"mass\" and \"triggerSize\" must be above 0");
  }
  return def;
}

// Reads the whole file in one go. An exception from any section leaves the caller with no partly
// filled result.
AbilitiesDef AbilitiesDef::Load() {
  const nlohmann::json& root = LoadJson(FILE_NAME);
  // This has to come before the lookups. A find on a JSON list simply reports nothing found, so a
  // list at the root would look like an object with its sections left out.
  if (!root.is_object()) throw std::runtime_error(std::string(FILE_NAME) + ": the file must hold one object");
  AbilitiesDef def;
  const TemplateJson top(root, FILE_NAME);
  def.layer = top.Layer("layer", def.layer);
  def.grenade =
      GrenadeDef::FromJson(TemplateJson(Section(root, "grenade"), std::string(FILE_NAME) + " grenade"));
  def.mine = MineDef::FromJson(TemplateJson(Section(root, "mine"), std::string(FILE_NAME) + " mine"));
  def.suv = SUVDef::FromJson(TemplateJson(Section(root, "suv"), std::string(FILE_NAME) + " suv"));
  const auto list = root.find("explosions");
  // Unlike the three sections above, this key is required. An empty list is accepted and gives no
  // explosions.
  if (list == root.end() || !list->is_array()) {
    throw std::runtime_error(std::string(FILE_NAME) + ": \"explosions\" must be a list of templates");
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    // The label carries the position counted from 0, so the second entry is reported as
    // "templates/abilities.json explosions[1]".
    const std::string where = std::string(FILE_NAME) + " explosions[" + std::to_string(i) + "]";
    if (!(*list)[i].is_object()) throw std::runtime_error(where + " must be an object");
    def.explosions.push_back(ExplosionDef::FromJson(TemplateJson((*list)[i], where)));
  }
  return def;
}

}  // namespace content
