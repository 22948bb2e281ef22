#pragma once
// Reads the values of a template's JSON object, keeping the default where a key is absent and
// naming the key when a value has the wrong shape.

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Math.h"

namespace content {

class JsonValues {
 public:
  // where names the object in error messages ("guns.json arm").
  JsonValues(const nlohmann::json& object, std::string_view where);

  float Float(std::string_view key, float fallback) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  // [x, y]
  engine::Vector2 Vec2(std::string_view key, engine::Vector2 fallback) const;
  // [r, g, b] or [r, g, b, a], each 0..255
  engine::Color Color(std::string_view key, engine::Color fallback) const;
  // A nested object (an empty one when absent).
  JsonValues Object(std::string_view key) const;
  bool Has(std::string_view key) const;

 private:
  [[noreturn]] void Fail(std::string_view key, std::string_view wanted) const;
  const nlohmann::json* Find(std::string_view key) const;

  const nlohmann::json& object_;
  std::string where_;
};

}  // namespace content
