/*
 * Reads the companions' settings from JSON into plain structs and refuses values out of range.
 * Each FromJson starts from the defaults in the header, overrides them with the keys it finds and
 * throws std::runtime_error at the first bad value. CompanionsDef::Load calls them: the pig, the
 * stickgirl and the firework are optional objects read by ReadSection, while the egg halves and
 * the effects are lists read entry by entry. The confetti colours are read after the stickgirl's
 * section, because that section replaces her whole def.
 */
#include "content/collectables/CompanionDefs.h"

#include <stdexcept>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

constexpr const char* FILE_NAME = "collectables/companions.json";

// Written as a negated comparison so that a NaN fails as well; value <= 0 would let it through. It
// runs on the final value, so a default is checked like a value from the file.
void RequirePositive(const TemplateJson& json, const char* key, float value) {
  if (!(value > 0.f)) throw std::runtime_error(json.Where() + ": \"" + key + "\" must be above 0");
}

// Reads the object under key with read, keeping the defaults when the key is absent.
template <class Def>
void ReadSection(const nlohmann::json& file, const char* key, Def& def) {
  const auto it = file.find(key);
  if (it == file.end()) return;
  const std::string where = std::string(FILE_NAME) + " " + key;
  if (!it->is_object()) throw std::runtime_error(where + " must be an object");
  // Replaces the whole def, so whatever was set in it before this call is lost. The where text,
  // such as "collectables/companions.json pig", tells an error message which section is at fault.
  def = Def::FromJson(TemplateJson(*it, where));
}

// A list of [r, g, b(, a)] colours, channels 0..255.
std::vector<engine::Color> ColorList(const nlohmann::json& list, const std::string& where) {
  const std::string wanted = where + " must be a list of [r, g, b] or [r, g, b, a] with channels 0..255";
  // An empty list is an error too, so a caller can count on at least one colour.
  if (!list.is_array() || list.empty()) throw std::runtime_error(wanted);
  std::vector<engine::Color> colors;
  for (const nlohmann::json& color : list) {
    if (!color.is_array() || (color.size() != 3 && color.size() != 4)) throw std::runtime_error(wanted);
    // The alpha starts at 255, so [10, 20, 30] becomes an opaque 10, 20, 30, 255.
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < color.size(); ++i) {
      // The type is tested before get<int>, which would throw the library's own error on a string
      // and cut 12.5 down to 12.
      if (!color[i].is_number_integer() || color[i].get<int>() < 0 || color[i].get<int>() > 255) {
        throw std::runtime_error(wanted);
      }
      channels[i] = color[i].get<int>();
    }
    colors.push_back(engine::Color::Bytes(channels[0], channels[1], channels[2], channels[3]));
  }
  return colors;
}

}  // namespace

// Every read passes the field's present value as the fallback, so an absent key keeps the default
// from the header. The other FromJson functions work the same way.
PigDef PigDef::FromJson(const TemplateJson& json) {
  PigDef def;
  def.position = json.Vec2("position", def.position);
  def.speed = json.Float("speed", def.speed);
  RequirePositive(json, "speed", def.speed);
  def.limitPosX = json.Float("limitPosX", def.limitPosX);
  // The limit counts on both sides of 0, so the run spans twice its value; zero or less would
  // leave no stretch to run.
  RequirePositive(json, "limitPosX", def.limitPosX);
  def.length = json.Float("length", def.length);
  RequirePositive(json, "length", def.length);
  def.runPeriod = json.Float("runPeriod", def.runPeriod);
  RequirePositive(json, "runPeriod", def.runPeriod);
  def.body = json.Color("body", def.body);
  def.dark = json.Color("dark", def.dark);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  def.eggOffset = json.Vec2("eggOffset", def.eggOffset);
  def.eggRadius = json.Float("eggRadius", def.eggRadius);
  RequirePositive(json, "eggRadius", def.eggRadius);
  def.eggShell = json.Color("eggShell", def.eggShell);
  def.eggSpots = json.Color("eggSpots", def.eggSpots);
  def.eggLayer = json.Layer("eggLayer", def.eggLayer);
  return def;
}

BrokenEggDef BrokenEggDef::FromJson(const TemplateJson& json) {
  BrokenEggDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  // A pool of 0 would have no copy to hand out.
  if (def.poolSize < 1) throw std::runtime_error(json.Where() + ": \"poolSize\" must be at least 1");
  def.upper = json.Bool("upper", def.upper);
  def.forceXDirection = json.Float("forceXDirection", def.forceXDirection);
  // The value names a side, not a strength, so 0 or 0.5 is refused. The exact comparison is sound
  // because a float holds -1 and 1 exactly.
  if (def.forceXDirection != -1.f && def.forceXDirection != 1.f) {
    throw std::runtime_error(json.Where() + ": \"forceXDirection\" must be -1 or 1");
  }
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  RequirePositive(json, "aliveDuration", def.aliveDuration);
  def.fadeDuration = json.Float("fadeDuration", def.fadeDuration);
  RequirePositive(json, "fadeDuration", def.fadeDuration);
  def.radius = json.Float("radius", def.radius);
  RequirePositive(json, "radius", def.radius);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

StickgirlDef StickgirlDef::FromJson(const TemplateJson& json) {
  StickgirlDef def;
  def.position = json.Vec2("position", def.position);
  def.height = json.Float("height", def.height);
  RequirePositive(json, "height", def.height);
  def.lineWidth = json.Float("lineWidth", def.lineWidth);
  RequirePositive(json, "lineWidth", def.lineWidth);
  def.stick = json.Color("stick", def.stick);
  def.face = json.Color("face", def.face);
  def.dress = json.Color("dress", def.dress);
  def.hair = json.Color("hair", def.hair);
  def.flag = json.Color("flag", def.flag);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  def.confettiCenter = json.Vec2("confettiCenter", def.confettiCenter);
  // Has no range check, unlike the fall and the period: a spread of 0 is accepted.
  def.confettiSpread = json.Float("confettiSpread", def.confettiSpread);
  def.confettiFall = json.Float("confettiFall", def.confettiFall);
  RequirePositive(json, "confettiFall", def.confettiFall);
  def.confettiPeriod = json.Float("confettiPeriod", def.confettiPeriod);
  RequirePositive(json, "confettiPeriod", def.confettiPeriod);
  def.confettiPieces = json.Count("confettiPieces", def.confettiPieces);
  if (def.confettiPieces < 1)
    throw std::runtime_error(json.Where() + ": \"confettiPieces\" must be at least 1");
  // confettiColors still holds its defaults here; CompanionsDef::Load replaces it when the file
  // has the key.
  return def;
}

// Covers the rocket alone. Its bursts are entries of the "effects" list.
FireworkDef FireworkDef::FromJson(const TemplateJson& json) {
  FireworkDef def;
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  if (def.poolSize < 1) throw std::runtime_error(json.Where() + ": \"poolSize\" must be at least 1");
  def.size = json.Float("size", def.size);
  RequirePositive(json, "size", def.size);
  def.body = json.Color("body", def.body);
  def.accent = json.Color("accent", def.accent);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

CompanionsDef CompanionsDef::Load() {
  CompanionsDef def;
  const nlohmann::json& file = LoadJson(FILE_NAME);
  ReadSection(file, "pig", def.pig);
  ReadSection(file, "stickgirl", def.stickgirl);
  if (const auto girl = file.find("stickgirl"); girl != file.end()) {
    // Searching inside the section is possible because ReadSection has already thrown if it is not
    // an object.
    if (const auto colors = girl->find("confettiColors"); colors != girl->end()) {
      // A list in the file replaces the five default colours; it does not add to them.
      def.stickgirl.confettiColors =
          ColorList(*colors, std::string(FILE_NAME) + " stickgirl \"confettiColors\"");
    }
  }
  ReadSection(file, "firework", def.firework);
  // Unlike the sections above, the two lists have no built-in entries: a half or an effect exists
  // only if the file lists it.
  TemplateJson::ForEach(FILE_NAME, "brokenEggs", [&def](const TemplateJson& json) {
    def.brokenEggs.push_back(BrokenEggDef::FromJson(json));
  });
  TemplateJson::ForEach(FILE_NAME, "effects", [&def](const TemplateJson& json) {
    def.effects.push_back(EffectDef::FromJson(json));
  });
  return def;
}

}  // namespace content
