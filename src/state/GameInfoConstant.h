#pragma once
// The save file's name and the record of a first start.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/LocalClock.h"
#include "state/GameInfo.h"

class GameInfoConstant {
 public:
  static constexpr std::string_view fileName = "gameinfo.vornakel";
  // Entries of levelStars. The same number as LevelConstant::MAX_MAP_LEVEL of the tables, kept here so the
  // record does not depend on the tables.
  static constexpr std::int32_t MAX_MAP_LEVEL = 200;
  // The highest levels the home panels and houses sell. The houses have no cap of their own; theirs lies far
  // past what every coin a record can hold would buy, where each price still fits in 32 bits.
  static constexpr std::int32_t MAX_SKILL_LEVEL = 30;
  static constexpr std::int32_t MAX_ABILITY_LEVEL = 30;
  static constexpr std::int32_t MAX_ITEM_LEVEL = 10;
  static constexpr std::int32_t MAX_HOUSE_LEVEL = 100000;
  static constexpr std::string_view DEFAULT_GUN_ID = "ItemGunDefault";
  static constexpr std::string_view DEFAULT_GUN_NAME = "gun1";
  // Keys of the maps, in the order the default record adds them.
  static constexpr std::array<std::string_view, 10> SKILL_KEYS = {
      "Health", "Magic", "Health Regeneration", "Magic Regeneration", "Defense", "Gold", "Exp", "Headshot",
      "Dodge",  "Speed"};
  static constexpr std::array<std::string_view, 3> ABILITY_KEYS = {"Mine", "Grenade", "SUV"};
  static constexpr std::array<std::string_view, 5> INVENTORY_ROW_KEYS = {"Row6", "Row7", "Row8", "Row9",
                                                                         "Row10"};

  // The record of a first start; firstLoginDate is the clock's local now.
  static GameInfo GetDefaultGameInfos(const engine::LocalClock& clock);
  // MAX_MAP_LEVEL zeros.
  static std::vector<std::int32_t> GetDefaultLevelStars();
  // The starting gun, equipped.
  static Item GetDefaultGun();
};
