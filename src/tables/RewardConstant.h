#pragma once
// The daily reward and the coins paid for watching an advertisement.

#include <string_view>

#include "tables/REWARD_TYPE.h"

class RewardConstant {
 public:
  static constexpr int BASIC_DAILY_REWARD_COINS = 500;
  static constexpr int BASIC_DAILY_REWARD_BRAINS = 5;
  static constexpr int BASIC_DAILY_REWARD_EXP = 30;
  static constexpr int BASIC_DAILY_REWARD_COINS_INCREASE = 50;
  static constexpr int BASIC_DAILY_REWARD_BRAINS_INCREASE = 1;
  static constexpr int BASIC_DAILY_REWARD_EXP_INCREASE = 10;
  static constexpr int BASIC_AD_REWARD_COINS = 1000;
  static constexpr int BASIC_AD_REWARD_COINS_INCREASE = 500;

  // Shown when today's reward is already taken.
  static constexpr std::string_view MESSAGE_RECEIVE_DAILY_REWARD_NEXT_DAY =
      "YOU HAVE RECEIVED TODAY REWARD\nCOMEBACK NEXT DAY TO GET MORE";
  // Kept with the others; no screen shows it.
  static constexpr std::string_view MESSAGE_DAILY_REWARD_ADDED = "REWARD ADDED\nCOME EVERYDAY TO GET MORE";

  // The free daily amounts at the player's level; the doubled reward is twice these.
  static constexpr int GetDailyRewardCoins(int level) {
    return BASIC_DAILY_REWARD_COINS + BASIC_DAILY_REWARD_COINS_INCREASE * (level - 1);
  }
  static constexpr int GetDailyRewardBrains(int level) {
    return BASIC_DAILY_REWARD_BRAINS + BASIC_DAILY_REWARD_BRAINS_INCREASE * (level - 1);
  }
  static constexpr int GetDailyRewardExp(int level) {
    return BASIC_DAILY_REWARD_EXP + BASIC_DAILY_REWARD_EXP_INCREASE * (level - 1);
  }
  // Coins for one watched advertisement at the player's level.
  static constexpr int GetAdRewardCoins(int level) {
    return BASIC_AD_REWARD_COINS + BASIC_AD_REWARD_COINS_INCREASE * (level - 1);
  }
};
