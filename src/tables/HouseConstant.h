#pragma once
// Base numbers of the miner and the gym.

class HouseConstant {
 public:
  static constexpr int BASIC_PRODUCED_COIN = 50;           // coins per hour at mine level 1
  static constexpr int BASIC_PRODUCED_COIN_INCREASE = 30;  // per mine level above 1
  static constexpr int BASIC_MINE_PRICE = 150;             // coin step of a mine upgrade
  static constexpr int BASIC_DAMAGE_PRICE = 150;           // coin step of a gym upgrade
  static constexpr float BASIC_DAMAGE_BONUS = 0.3f;        // damage per gym level, before rounding
};
