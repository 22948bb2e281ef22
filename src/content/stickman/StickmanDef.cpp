/*
 * Turns the designer's JSON into a StickmanDef. Load reads the file and hands it to FromJson,
 * which starts from a default-built def and lets a set of overloaded readers overwrite the fields
 * whose keys are present. Type checks happen while reading and range checks afterwards, so a def
 * is returned only when both have passed.
 */
#include "content/stickman/StickmanDef.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

[[noreturn]] void Fail(const char* key, const char* what) {
  throw std::runtime_error(std::string(StickmanDef::FILE) + ": \"" + key + "\" must be " + what);
}

void Read(const nlohmann::json& data, const char* key, float& out) {
  // An absent key leaves out untouched, which is how the defaults survive; a key that is present
  // but null counts as a wrong type.
  if (!data.contains(key)) return;
  if (!data[key].is_number()) Fail(key, "a number");
  out = data[key].get<float>();
}

void Read(const nlohmann::json& data, const char* key, engine::Vector2& out) {
  if (!data.contains(key)) return;
  const nlohmann::json& v = data[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    Fail(key, "two numbers [x, y]");
  out = {v[0].get<float>(), v[1].get<float>()};
}

// Colours as designers write them: [r, g, b] or [r, g, b, a], each 0 to 255.
void Read(const nlohmann::json& data, const char* key, engine::Color& out) {
  if (!data.contains(key)) return;
  const nlohmann::json& v = data[key];
  const char* what = "a colour [r, g, b] or [r, g, b, a] of whole numbers from 0 to 255";
  if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail(key, what);
  // Alpha starts at 255, so [10, 20, 30] gives an opaque colour.
  int channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < v.size(); ++i) {
    // The integer test comes first because get<int> would throw its own error on a string; it also
    // refuses 255.0, which JSON holds as a float.
    if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255) Fail(key, what);
    channels[i] = v[i].get<int>();
  }
  out = engine::Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

StickmanDef StickmanDef::FromJson(const nlohmann::json& data) {
  if (!data.is_object()) throw std::runtime_error(std::string(FILE) + ": the template must be an object");
  StickmanDef def;
  Read(data, "scale", def.scale);
  Read(data, "mass", def.mass);
  def.layer = TemplateJson(data, FILE).Layer("layer", def.layer);
  Read(data, "bodySize", def.bodySize);
  Read(data, "bodyOffset", def.bodyOffset);
  Read(data, "triggerSize", def.triggerSize);
  Read(data, "triggerOffset", def.triggerOffset);
  Read(data, "lineWidth", def.lineWidth);
  Read(data, "stickColor", def.colors.stick);
  Read(data, "faceColor", def.colors.face);
  Read(data, "canvasSize", def.canvasSize);
  Read(data, "healthColor", def.healthColor);
  Read(data, "reloadColor", def.reloadColor);
  Read(data, "barBackColor", def.barBackColor);
  // Zero is refused along with negatives: a scale of 0 would flatten the whole figure.
  if (def.scale <= 0.f) Fail("scale", "above 0");
  if (def.mass <= 0.f) Fail("mass", "above 0");
  return def;
}

StickmanDef StickmanDef::Load() { return FromJson(LoadJson(FILE)); }

}  // namespace content
