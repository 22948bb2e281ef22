#pragma once
// A tappable house of the home scene: its name picks the panel a tap opens. Its object also carries a
// collider tagged "House".

#include <string>

#include "engine/core/Behaviour.h"
#include "tables/Tags.h"

class HouseController final : public engine::Behaviour {
 public:
  static constexpr const char* MINER = "Miner";
  static constexpr const char* SHOP = "Shop";
  static constexpr const char* HOME = "Home";
  static constexpr const char* GYM = "Gym";
  static constexpr const char* MAP = "Map";
  static constexpr const char* TAG = Tags::HOUSE;

  std::string houseName;  // one of the five names above
};
