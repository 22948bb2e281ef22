#pragma once
// The three abilities ("Mine", "Grenade", "SUV"): damage, magic cost, cool-down, upgrade prices.

#include "tables/ConstantMap.h"

class AbilityConstant {
 public:
  // Damage at ability level 0.
  static constexpr auto BASIC_DAMAGE =
      MakeConstantMap<float>({{"Mine", 35.f}, {"Grenade", 50.f}, {"SUV", 50.f}});
  // Magic cost of one use at ability level 0.
  static constexpr auto BASIC_MAGIC_POINT =
      MakeConstantMap<float>({{"Mine", 10.f}, {"Grenade", 12.f}, {"SUV", 15.f}});
  // Seconds before the ability's button is ready again.
  static constexpr auto COOLDOWN_DURATION =
      MakeConstantMap<float>({{"Mine", 12.f}, {"Grenade", 14.f}, {"SUV", 22.f}});
  // Coin and brain bases of the upgrade price, multiplied by the next level.
  static constexpr auto BASIC_UPGRADE_COIN_PRICE =
      MakeConstantMap<int>({{"Mine", 1000}, {"Grenade", 1200}, {"SUV", 1500}});
  static constexpr auto BASIC_UPGRADE_BRAIN_PRICE =
      MakeConstantMap<int>({{"Mine", 10}, {"Grenade", 15}, {"SUV", 20}});

  static constexpr float BASIC_DAMAGE_INCREASE = 3.f;       // per ability level
  static constexpr float BASIC_MAGIC_POINT_INCREASE = 1.f;  // per ability level
};
