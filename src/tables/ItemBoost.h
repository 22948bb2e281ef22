#pragma once
// The boost an item gives while equipped, at item level 0.

#include "tables/BOOST_TYPE.h"
#include "tables/ConstantMap.h"

class ItemBoost {
 public:
  constexpr ItemBoost(BOOST_TYPE boostType, float boostValue) : type(boostType), value(boostValue) {}

  constexpr bool operator==(const ItemBoost&) const = default;

  BOOST_TYPE type;
  float value;  // unit depends on type
};

// An unknown item name boosts nothing.
template <>
struct ConstantMapMiss<ItemBoost> {
  static constexpr ItemBoost Value() { return ItemBoost(BOOST_TYPE::NONE, 0.f); }
};
