/*
 * Reads typed values out of a JSON object: each getter looks its key up with Find, returns the
 * fallback when it is absent, and otherwise checks the type before converting. The reader keeps a
 * reference, so the document must outlive it.
 */
#include "content/guns/JsonValues.h"

#include <stdexcept>
#include <string>

namespace content {
namespace {

const nlohmann::json& EmptyObject() {
  // Static, since readers keep references to it after the call.
  static const nlohmann::json EMPTY = nlohmann::json::object();
  return EMPTY;
}

}  // namespace

JsonValues::JsonValues(const nlohmann::json& object, std::string_view where)
    : object_(object.is_object() ? object : EmptyObject()), where_(where) {
  // A null object counts as empty here, but a key whose value is null is present and fails its
  // getter's type check.
  if (!object.is_object() && !object.is_null()) {
    throw std::runtime_error(where_ + ": expected an object");
  }
}

const nlohmann::json* JsonValues::Find(std::string_view key) const {
  const auto found = object_.find(key);
  return found == object_.end() ? nullptr : &*found;
}

bool JsonValues::Has(std::string_view key) const { return Find(key) != nullptr; }

void JsonValues::Fail(std::string_view key, std::string_view wanted) const {
  throw std::runtime_error(where_ + ": \"" + std::string(key) + "\" must be " + std::string(wanted));
}

float JsonValues::Float(std::string_view key, float fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number()) Fail(key, "a number");
  return v->get<float>();
}

int JsonValues::Int(std::string_view key, int fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // A value written 5.0 is refused too, as the parser stores it as a floating-point number.
  if (!v->is_number_integer()) Fail(key, "a whole number");
  return v->get<int>();
}

bool JsonValues::Bool(std::string_view key, bool fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) Fail(key, "true or false");
  return v->get<bool>();
}

engine::Vector2 JsonValues::Vec2(std::string_view key, engine::Vector2 fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // The size is tested before the elements, which must exist to be indexed.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) Fail(key, "[x, y]");
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

engine::Color JsonValues::Color(std::string_view key, engine::Color fallback) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  const bool shaped = v->is_array() && (v->size() == 3 || v->size() == 4);
  if (!shaped) Fail(key, "[r, g, b] or [r, g, b, a] of 0..255");
  // Alpha starts opaque: [10, 20, 30] gives 10, 20, 30, 255.
  int c[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& channel = (*v)[i];
    if (!channel.is_number_integer() || channel.get<int>() < 0 || channel.get<int>() > 255) {
      Fail(key, "[r, g, b] or [r, g, b, a] of 0..255");
    }
    c[i] = channel.get<int>();
  }
  return engine::Color::Bytes(c[0], c[1], c[2], c[3]);
}

JsonValues JsonValues::Object(std::string_view key) const {
  const nlohmann::json* v = Find(key);
  if (v && !v->is_object()) Fail(key, "an object");
  // The path grows with each level: "guns.json" and key "arm" give "guns.json arm", so a bad value
  // deeper down names its whole path.
  return JsonValues(v ? *v : EmptyObject(), where_ + " " + std::string(key));
}

}  // namespace content
