/*
 * Walks both values together, depth first, adding each key or index to a path, and returns at the
 * first mismatch; an empty string means equal.
 */
#pragma once
// Where two JSON values first differ, for readable failures; numbers compare by value whatever their JSON
// type.

#include <nlohmann/json.hpp>
#include <string>

inline std::string JsonDifference(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b,
                                  const std::string& path = "$") {
  // Comes before the type check, because 1 and 1.0 have different JSON types but must count as
  // equal.
  if (a.is_number() && b.is_number()) {
    return a.get<double>() == b.get<double>() ? "" : path + ": " + a.dump() + " vs " + b.dump();
  }
  if (a.type() != b.type()) return path + ": " + a.dump() + " vs " + b.dump();
  if (a.is_object()) {
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
      // Key order counts: the same keys in another order are reported as a difference.
      if (ia.key() != ib.key()) return path + ": key " + ia.key() + " vs " + ib.key();
      if (std::string d = JsonDifference(ia.value(), ib.value(), path + "." + ia.key()); !d.empty()) return d;
    }
    // The loop stops at the shorter object, so only the sizes reveal extra keys at the end.
    return a.size() == b.size()
               ? ""
               : path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " keys";
  }
  if (a.is_array()) {
    if (a.size() != b.size())
      return path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " entries";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::string d = JsonDifference(a[i], b[i], path + "[" + std::to_string(i) + "]"); !d.empty())
        return d;
    }
    return "";
  }
  return a == b ? "" : path + ": " + a.dump() + " vs " + b.dump();
}
