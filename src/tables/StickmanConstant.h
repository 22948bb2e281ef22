/*
 * Gathers the player's base figures and the steps of their bonuses as compile-time constants, with
 * no logic of its own.
 */
#pragma once
// The player's base values and the bonuses per skill level.

#include "tables/DAMAGE_TYPE.h"

class StickmanConstant {
 public:
  static constexpr int MAX_LEVEL = 200;
  static constexpr float BASIC_EXP = 70.f;
  static constexpr float BASIC_EXP_BONUS = 0.01f;
  static constexpr float BASIC_DAMAGE = 12.f;
  static constexpr float BASIC_CRITICAL_DAMAGE_CHANCE = 0.1f;
  // A fraction despite the name: 0.3 is 30%.
  static constexpr float BASIC_HEADSHOT_DAMAGE_PERCENT = 0.3f;
  static constexpr float BASIC_HEADSHOT_DAMAGE_PERCENT_BONUS = 0.01f;
  static constexpr float BASIC_POWER_DAMAGE_PERCENT = 0.15f;
  static constexpr float BASIC_HEALTH = 150.f;
  // The doubled C in PERCCENT is part of the identifier, here and for magic, so code must spell it
  // that way.
  static constexpr float BASIC_HEALTH_PERCCENT_BONUS = 0.015f;
  static constexpr float BASIC_HEALTH_REGEN_DURATION = 2.f;
  // Forty steps of 0.05 equal the whole base duration of 2, so subtracting that many or more
  // leaves nothing.
  static constexpr float HEALTH_REGEN_DURATION_DECREASE = 0.05f;
  static constexpr float BASIC_MAGIC = 15.f;
  static constexpr float BASIC_MAGIC_PERCCENT_BONUS = 0.01f;
  static constexpr float BASIC_MAGIC_REGEN_DURATION = 2.f;
  static constexpr float MAGIC_REGEN_DURATION_DECREASE = 0.05f;
  static constexpr float BASIC_JUMP_FORCE = 6.4f;
  static constexpr float HOME_JUMP_FORCE = 30.f;
  static constexpr float BASIC_DEFENSE_BONUS = 0.015f;
  static constexpr float BASIC_GOLD_BONUS = 0.01f;
  static constexpr float BASIC_DODGE_BONUS = 0.005f;
  static constexpr float BASIC_SPEED = 2.5f;
  static constexpr float BASIC_SPEED_BONUS = 0.01f;
  static constexpr float DAMAGE_PICK_UP_BOOST = 0.3f;
  static constexpr float DEFENSE_PICK_UP_BOOST = 0.3f;
};
