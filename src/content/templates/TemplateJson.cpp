/*
 * Reads typed values out of one JSON object and turns a bad value into an exception that says
 * where it stands. The typed readers share one path: Find looks the key up, an absent key gives
 * the fallback or an empty list, and a wrong shape or range goes to Fail. ForEach starts the chain
 * by wrapping each entry of a file's list, and Object continues it for nested objects, both
 * extending the location text. A reader only refers to its JSON, so that JSON must outlive it.
 */
#include "content/templates/TemplateJson.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/Assets.h"
#include "tables/PhysicsLayers.h"

namespace content {

TemplateJson::TemplateJson(const nlohmann::json& entry, std::string where)
    : entry_(entry), where_(std::move(where)) {}

// Null means the key is absent. A key written with the JSON value null is found, so the typed
// readers refuse it instead of using the fallback.
const nlohmann::json* TemplateJson::Find(std::string_view key) const {
  const auto it = entry_.find(key);
  return it == entry_.end() ? nullptr : &*it;
}

bool TemplateJson::Has(std::string_view key) const { return Find(key) != nullptr; }

TemplateJson TemplateJson::Object(std::string_view key) const {
  // Static because the returned reader keeps a reference to it; a local empty object would be gone
  // by the time the caller reads from it.
  static const nlohmann::json EMPTY = nlohmann::json::object();
  const nlohmann::json* v = Find(key);
  if (v && !v->is_object()) Fail(key, "an object");
  return TemplateJson(v ? *v : EMPTY, where_ + " " + std::string(key));
}

// Never returns, which is why the readers can use the value straight after a failed test without
// an else.
void TemplateJson::Fail(std::string_view key, std::string_view wanted) const {
  throw std::runtime_error(where_ + ": \"" + std::string(key) + "\" must be " + std::string(wanted));
}

namespace {

std::string Range(double low, double high) {
  const auto text = [](double v) {
    std::string t = std::to_string(v);
    // to_string writes six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". For 100000
    // the trimming stops at the decimal point, which the next line drops, so the zeros of the
    // whole part survive.
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
  };
  return text(low) + ".." + text(high);
}

}  // namespace

float TemplateJson::Float(std::string_view key, float fallback, float low, float high) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number()) Fail(key, "a number");
  const double value = v->get<double>();
  // Written as a negated test so that NaN, for which both comparisons are false, is refused too.
  if (!(value >= low && value <= high)) Fail(key, "a number in " + Range(low, high) + ", not " + v->dump());
  return static_cast<float>(value);
}

int TemplateJson::Int(std::string_view key, int fallback, int low, int high) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // The JSON type decides, not the value: 3.0 is stored as a floating-point number and is refused,
  // while 3 passes.
  if (!v->is_number_integer()) Fail(key, "a whole number");
  // The range is tested before narrowing to int, so 5000000000 is reported as out of range instead
  // of wrapping to some other number.
  const double value = v->get<double>();
  if (!(value >= low && value <= high))
    Fail(key, "a whole number in " + Range(low, high) + ", not " + v->dump());
  return static_cast<int>(v->get<std::int64_t>());
}

bool TemplateJson::Bool(std::string_view key, bool fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) Fail(key, "true or false");
  return v->get<bool>();
}

std::string TemplateJson::String(std::string_view key, const std::string& fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_string()) Fail(key, "a text");
  return v->get<std::string>();
}

int TemplateJson::Layer(std::string_view key, int fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // A value that is not a string becomes nullopt, so a wrong type and an unknown name end in the
  // same message listing the valid names.
  const std::optional<int> layer =
      v->is_string() ? PhysicsLayers::FromName(v->get<std::string>()) : std::nullopt;
  if (!layer) Fail(key, "the name of a physics layer (" + PhysicsLayers::NameList() + ")");
  return *layer;
}

engine::Vector2 TemplateJson::Vec2(std::string_view key, engine::Vector2 fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // The size is tested before the elements are indexed; the order of these conditions matters.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) Fail(key, "[x, y]");
  for (const nlohmann::json& c : *v) {
    if (!(std::fabs(c.get<double>()) <= LIMIT)) Fail(key, "[x, y] in " + Range(-LIMIT, LIMIT));
  }
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

engine::Color TemplateJson::Color(std::string_view key, engine::Color fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  const bool shaped = v->is_array() && (v->size() == 3 || v->size() == 4);
  if (!shaped) Fail(key, "[r, g, b] or [r, g, b, a] with channels 0..255");
  // Alpha starts opaque and is overwritten only by a fourth element: [10, 20, 30] gives 10, 20,
  // 30, 255.
  int channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& c = (*v)[i];
    if (!c.is_number_integer() || c.get<int>() < 0 || c.get<int>() > 255) {
      Fail(key, "[r, g, b] or [r, g, b, a] with channels 0..255");
    }
    channels[i] = c.get<int>();
  }
  return engine::Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<std::pair<float, float>> TemplateJson::Keys(std::string_view key) const {
  std::vector<std::pair<float, float>> keys;
  const nlohmann::json* v = Find(key);
  if (!v) return keys;
  if (!v->is_array()) Fail(key, "a list of [time, value] keys");
  for (const nlohmann::json& k : *v) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number() ||
        !(std::fabs(k[0].get<double>()) <= LIMIT) || !(std::fabs(k[1].get<double>()) <= LIMIT)) {
      Fail(key, "a list of [time, value] keys with numbers in " + Range(-LIMIT, LIMIT));
    }
    // Keys stay in the order of the file; they are neither sorted by time nor checked for
    // duplicates.
    keys.emplace_back(k[0].get<float>(), k[1].get<float>());
  }
  return keys;
}

std::vector<int> TemplateJson::Ints(std::string_view key, int low, int high) const {
  std::vector<int> values;
  const nlohmann::json* v = Find(key);
  if (!v) return values;
  const std::string wanted =
      "a list of whole numbers in " + std::to_string(low) + ".." + std::to_string(high);
  if (!v->is_array()) Fail(key, wanted);
  for (const nlohmann::json& n : *v) {
    // Compared as long long before narrowing, so 4294967297 is refused rather than read as 1.
    if (!n.is_number_integer() || n.get<long long>() < low || n.get<long long>() > high) Fail(key, wanted);
    values.push_back(n.get<int>());
  }
  return values;
}

void TemplateJson::ForEach(std::string_view file, std::string_view key,
                           const std::function<void(const TemplateJson&)>& read) {
  const nlohmann::json& json = LoadJson(file);
  const std::string name = std::string(file) + " " + std::string(key);
  const auto list = json.find(key);
  // Unlike an absent key in an entry, an absent list is an error. An empty list is accepted and
  // leads to no calls.
  if (list == json.end() || !list->is_array())
    throw std::runtime_error(name + " must be a list of templates");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string where = name + "[" + std::to_string(i) + "]";
    if (!(*list)[i].is_object()) throw std::runtime_error(where + " must be an object");
    // The reader passed here is a temporary, so read must copy out what it wants to keep. An
    // exception from read ends the walk, with the earlier entries already handled.
    read(TemplateJson((*list)[i], where));
  }
}

}  // namespace content
