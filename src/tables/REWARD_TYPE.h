#pragma once
// What a rewarded advertisement pays for.

#include <cstdint>

enum class REWARD_TYPE : std::int32_t {
  DAILY_REWARD_DOUBLE = 0,
  REWARD_COINS = 1,
  REWARD_REVIVE = 2,
};
