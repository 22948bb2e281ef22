#include "autoplay/AutoplayResult.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// Seconds to the millisecond: enough for a report, and stable from run to run in game time.
double Milliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

std::string AutoplayResult::ToJson() const {
  // An ordered object keeps the keys in the order a reader expects them.
  nlohmann::ordered_json line;
  line["level"] = level;
  line["won"] = won;
  line["stars"] = stars;
  line["coins"] = coins;
  line["brains"] = brains;
  line["exp"] = exp;
  line["game_seconds"] = Milliseconds(gameSeconds);
  line["frames"] = frames;
  line["wall_seconds"] = Milliseconds(wallSeconds);
  return line.dump();
}
