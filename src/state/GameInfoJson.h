#pragma once
// The record as one JSON object, as `save dump` prints it: the 25 members in their file order.

#include <nlohmann/json.hpp>

#include "state/GameInfo.h"

class GameInfoJson {
 public:
  // Maps keep their key order, dates are {"ticks", "kind"} or null, item kinds are enumerator names and
  // floats print as the shortest decimal that reads back as the same float.
  static nlohmann::ordered_json ToJson(const GameInfo& gameInfo);
};
