/*
 * Reads the drops and their two physics layers from JSON, refusing bad values before a pool is
 * built from them. DropsDef::Load takes the layers from the top of the file, then passes each
 * entry of "drops" to DropDef::FromJson, which falls back to the header's defaults, and keeps it
 * only if its tag is new. Any failure throws std::runtime_error, so the caller never receives a
 * half-read list.
 */
#include "content/collectables/DropDefs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

constexpr const char* DROPS_FILE = "collectables/drops.json";
// The count is part of the type: a ninth look needs it raised or the code will not compile. A
// count larger than the list would add empty names, and an empty look would then be accepted.
constexpr std::array<std::string_view, 8> LOOKS = {"coin",  "bossGold", "pot",      "brain",
                                                   "wings", "medKit",   "antidote", "stimPack"};

}  // namespace

bool IsDropLook(const std::string& look) {
  // The match is exact and case-sensitive, so "Coin" is not a look.
  return std::find(LOOKS.begin(), LOOKS.end(), look) != LOOKS.end();
}

DropDef DropDef::FromJson(const TemplateJson& json) {
  DropDef def;
  def.tag = json.String("tag", def.tag);
  def.objectTag = json.String("objectTag", def.objectTag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  if (def.poolSize < 1) throw std::runtime_error(json.Where() + ": \"poolSize\" must be at least 1");
  def.look = json.String("look", def.look);
  // Checked at load time, so a misspelt look stops here with the entry named.
  if (!IsDropLook(def.look)) throw std::runtime_error(json.Where() + ": unknown \"look\" " + def.look);
  def.size = json.Float("size", def.size);
  def.color = json.Color("color", def.color);
  def.rim = json.Color("rim", def.rim);
  def.mark = json.Color("mark", def.mark);
  def.radius = json.Float("radius", def.radius);
  def.pickUpRadius = json.Float("pickUpRadius", def.pickUpRadius);
  if (def.radius <= 0.f || def.pickUpRadius <= 0.f) {
    throw std::runtime_error(json.Where() + ": \"radius\" and \"pickUpRadius\" must be above 0");
  }
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  if (def.aliveDuration <= 0.f)
    throw std::runtime_error(json.Where() + ": \"aliveDuration\" must be above 0");
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  def.coinType = json.String("coinType", def.coinType);
  def.value = json.Int("value", def.value);
  // Zero is allowed, for a drop that is worth nothing.
  if (def.value < 0) throw std::runtime_error(json.Where() + ": \"value\" must not be negative");
  def.applyForce = json.Bool("applyForce", def.applyForce);
  def.isBossGold = json.Bool("isBossGold", def.isBossGold);
  def.spinPeriod = json.Float("spinPeriod", def.spinPeriod);
  return def;
}

DropsDef DropsDef::Load() {
  DropsDef def;
  const nlohmann::json& json = LoadJson(DROPS_FILE);
  if (!json.is_object())
    throw std::runtime_error(std::string(DROPS_FILE) + ": the file must hold one object");
  const TemplateJson top(json, DROPS_FILE);
  def.dropLayer = top.Layer("dropLayer", def.dropLayer);
  def.pickUpLayer = top.Layer("pickUpLayer", def.pickUpLayer);
  TemplateJson::ForEach(DROPS_FILE, "drops", [&def](const TemplateJson& entry) {
    DropDef drop = DropDef::FromJson(entry);
    // Compares with the entries read so far, so the error names the later of two drops that share
    // a tag. Tags have to differ because each becomes the tag of its own pool.
    for (const DropDef& earlier : def.drops) {
      if (earlier.tag == drop.tag)
        throw std::runtime_error(entry.Where() + ": the tag " + drop.tag + " is taken");
    }
    def.drops.push_back(std::move(drop));
  });
  return def;
}

}  // namespace content
