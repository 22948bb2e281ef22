#pragma once
// Reads the entries of a template data file: each value keeps its default where its key is absent,
// and a value of the wrong shape is reported with the file, the entry and the key.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace content {

class TemplateJson {
 public:
  // entry is the JSON object of one template; where names it in messages ("bullets.json bullets[2]").
  TemplateJson(const nlohmann::json& entry, std::string where);

  // Numbers outside low..high are refused (the data files' own limit when no range is given).
  float Float(std::string_view key, float fallback, float low = -LIMIT, float high = LIMIT) const;
  int Int(std::string_view key, int fallback, int low = -LIMIT_INT, int high = LIMIT_INT) const;
  // A count of things made (a pool's size, pieces of confetti): 0 to MAX_COUNT.
  int Count(std::string_view key, int fallback) const { return Int(key, fallback, 0, MAX_COUNT); }

  static constexpr float LIMIT = 100000.f;
  static constexpr int LIMIT_INT = 100000;
  static constexpr int MAX_COUNT = 4096;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, const std::string& fallback) const;
  // A physics layer by its name in tables/PhysicsLayers.h ("Player").
  int Layer(std::string_view key, int fallback) const;
  engine::Vector2 Vec2(std::string_view key, engine::Vector2 fallback) const;  // [x, y]
  engine::Color Color(std::string_view key, engine::Color fallback) const;     // [r, g, b(, a)] in 0..255
  // Keys [[t, v], ...] of a curve over the normalised time of an animation; empty when absent.
  std::vector<std::pair<float, float>> Keys(std::string_view key) const;
  // A list of whole numbers in low..high; empty when absent.
  std::vector<int> Ints(std::string_view key, int low, int high) const;
  bool Has(std::string_view key) const;
  // The object under key, read the same way (an empty one when absent); messages name its key.
  TemplateJson Object(std::string_view key) const;
  const std::string& Where() const { return where_; }

  // Calls read for every object of the array under key in file (under assets/data); throws
  // std::runtime_error naming the file and the entry when the array or an entry is malformed.
  static void ForEach(std::string_view file, std::string_view key,
                      const std::function<void(const TemplateJson&)>& read);

 private:
  [[noreturn]] void Fail(std::string_view key, std::string_view wanted) const;
  const nlohmann::json* Find(std::string_view key) const;

  const nlohmann::json& entry_;
  std::string where_;
};

}  // namespace content
