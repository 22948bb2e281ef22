#pragma once
// Which stat an item raises while equipped.

#include <cstdint>
#include <string_view>

enum class BOOST_TYPE : std::int32_t {
  DAMAGE = 0,   // damage points, +1 per item level
  DEFENSE = 1,  // defence points (0.005 of defence share each), +1 per item level
  HEALTH = 2,   // health points, +1 per item level
  MAGIC = 3,    // magic points, +1 per item level
  GOLD = 4,     // share of the coin bonus, +0.005 per item level
  EXP = 5,      // share of the experience bonus, +0.005 per item level
  SPEED = 6,    // speed points (0.012 of running speed each), +1 per item level
  DODGE = 7,    // dodge share, counted divided by 2.5 in play, +0.005 per item level
  NONE = 8,     // no boost
};

// The enumerator's name as the item panels show it ("DAMAGE" ... "NONE").
constexpr std::string_view BoostTypeName(BOOST_TYPE type) {
  switch (type) {
    case BOOST_TYPE::DAMAGE:
      return "DAMAGE";
    case BOOST_TYPE::DEFENSE:
      return "DEFENSE";
    case BOOST_TYPE::HEALTH:
      return "HEALTH";
    case BOOST_TYPE::MAGIC:
      return "MAGIC";
    case BOOST_TYPE::GOLD:
      return "GOLD";
    case BOOST_TYPE::EXP:
      return "EXP";
    case BOOST_TYPE::SPEED:
      return "SPEED";
    case BOOST_TYPE::DODGE:
      return "DODGE";
    case BOOST_TYPE::NONE:
      return "NONE";
  }
  return "";
}
