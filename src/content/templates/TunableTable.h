#pragma once
// A template's tuned values, each written once: a row per key names the member of the Def it fills,
// its default, the range its reader takes and the rule it keeps once read, with the rule's words
// for the message that reports a break. The table refuses unknown keys, reads an entry (a key left
// out takes its default), then checks it: every read before any rule, each in the rows' order, so a
// faulty entry reports its first fault.

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/templates/TemplateJson.h"
#include "engine/core/Math.h"

namespace content {

// What a number must be once read, beyond the range its reader takes.
struct NumberRule {
  static constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

  double above = -UNBOUNDED;  // strictly
  double atLeast = -UNBOUNDED;
  double atMost = UNBOUNDED;
  const char* words = nullptr;  // how a message says it ("above 0"); none: no rule

  bool Holds(double value) const { return value > above && value >= atLeast && value <= atMost; }
  static NumberRule Above(double bound, const char* words) { return {bound, -UNBOUNDED, UNBOUNDED, words}; }
  static NumberRule AtLeast(double bound, const char* words) { return {-UNBOUNDED, bound, UNBOUNDED, words}; }
  static NumberRule FromTo(double low, double high, const char* words) {
    return {-UNBOUNDED, low, high, words};
  }
};

// The range a number's reader takes; outside it the reader's own message names the range.
struct ReadLimits {
  float low = -TemplateJson::LIMIT;
  float high = TemplateJson::LIMIT;
};

template <class Def>
class TunableTable {
 public:
  class Row {
   public:
    static Row Number(std::string_view key, float Def::*member, float fallback, ReadLimits limits = {},
                      NumberRule rule = {}) {
      return Row(
          key,
          [=](const TemplateJson& json, Def& def) {
            def.*member = json.Float(key, fallback, limits.low, limits.high);
          },
          [=](const Def& def) { return Broken(rule, def.*member); });
    }
    // A count of things made (0 to TemplateJson::MAX_COUNT).
    static Row Count(std::string_view key, int Def::*member, int fallback, NumberRule rule = {}) {
      return Row(
          key, [=](const TemplateJson& json, Def& def) { def.*member = json.Count(key, fallback); },
          [=](const Def& def) { return Broken(rule, def.*member); });
    }
    static Row Flag(std::string_view key, bool Def::*member, bool fallback) {
      return Row(
          key, [=](const TemplateJson& json, Def& def) { def.*member = json.Bool(key, fallback); },
          [](const Def&) -> const char* { return nullptr; });
    }
    // A text that must be one of allowed (any, when none is given; never empty), said as words.
    static Row Text(std::string_view key, std::string Def::*member, std::string fallback,
                    std::vector<std::string_view> allowed, const char* words) {
      return Row(
          key, [=](const TemplateJson& json, Def& def) { def.*member = json.String(key, fallback); },
          [=](const Def& def) -> const char* {
            const std::string& value = def.*member;
            if (value.empty()) return words;
            for (std::string_view a : allowed) {
              if (value == a) return nullptr;
            }
            return allowed.empty() ? nullptr : words;
          });
    }
    static Row Pair(std::string_view key, engine::Vector2 Def::*member, engine::Vector2 fallback) {
      return Row(
          key, [=](const TemplateJson& json, Def& def) { def.*member = json.Vec2(key, fallback); },
          [](const Def&) -> const char* { return nullptr; });
    }
    // A range [min, max] of a random draw.
    static Row Range(std::string_view key, engine::Vector2 Def::*member, engine::Vector2 fallback) {
      return Row(
          key, [=](const TemplateJson& json, Def& def) { def.*member = json.Vec2(key, fallback); },
          [=](const Def& def) -> const char* {
            const engine::Vector2 range = def.*member;
            return range.x > range.y ? "a range [min, max] with min at most max" : nullptr;
          });
    }

    std::string_view Key() const { return key_; }
    void Read(const TemplateJson& json, Def& def) const { read_(json, def); }
    // The words of the rule the value breaks, or none.
    const char* Broken(const Def& def) const { return broken_(def); }

   private:
    Row(std::string_view key, std::function<void(const TemplateJson&, Def&)> read,
        std::function<const char*(const Def&)> broken)
        : key_(key), read_(std::move(read)), broken_(std::move(broken)) {}

    template <class T>
    static const char* Broken(const NumberRule& rule, T value) {
      return rule.words && !rule.Holds(static_cast<double>(value)) ? rule.words : nullptr;
    }

    std::string_view key_;
    std::function<void(const TemplateJson&, Def&)> read_;
    std::function<const char*(const Def&)> broken_;
  };

  // otherKeys are taken too, read by someone else (the look) or free notes for designers.
  TunableTable(std::vector<Row> rows, std::vector<std::string_view> otherKeys)
      : rows_(std::move(rows)), otherKeys_(std::move(otherKeys)) {}

  // Throws std::runtime_error naming the entry (where) when it is not an object or holds a key of no
  // row and none of the other keys.
  void RefuseUnknownKeys(const nlohmann::json& entry, const std::string& where) const {
    if (!entry.is_object()) throw std::runtime_error(where + " must be an object");
    for (const auto& item : entry.items()) {
      if (!Knows(item.key())) throw std::runtime_error(where + ": unknown key \"" + item.key() + "\"");
    }
  }
  // Every row's value from the entry, or its default.
  void Read(const TemplateJson& json, Def& def) const {
    for (const Row& row : rows_) row.Read(json, def);
  }
  // Throws std::runtime_error naming the entry and the key of the first value that breaks its rule.
  void Check(const Def& def, const std::string& where) const {
    for (const Row& row : rows_) {
      if (const char* words = row.Broken(def))
        throw std::runtime_error(where + ": \"" + std::string(row.Key()) + "\" must be " + words);
    }
  }

 private:
  bool Knows(std::string_view key) const {
    for (const Row& row : rows_) {
      if (row.Key() == key) return true;
    }
    for (std::string_view other : otherKeys_) {
      if (other == key) return true;
    }
    return false;
  }

  std::vector<Row> rows_;
  std::vector<std::string_view> otherKeys_;
};

}  // namespace content
