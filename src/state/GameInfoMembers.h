#pragma once
// The record's 25 members in file order, each by its name and its field: the one table that the file's
// reader and writer and the JSON dump walk, so they cannot disagree on a name, an order or a type.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/GameInfo.h"

struct GameInfoMember {
  // The field's type says how the file holds it: Boolean, Int32, Single, DateTime, a nullable DateTime, a
  // List of Int32, a Dictionary of text to Boolean or Int32, the string array of gun slots, a List of Item.
  using Field =
      std::variant<bool GameInfo::*, std::int32_t GameInfo::*, float GameInfo::*, DateTime GameInfo::*,
                   std::optional<DateTime> GameInfo::*, std::vector<std::int32_t> GameInfo::*,
                   OrderedMap<bool> GameInfo::*, OrderedMap<std::int32_t> GameInfo::*,
                   std::array<std::string, 2> GameInfo::*, std::vector<Item> GameInfo::*>;

  std::string_view name;
  Field field;
};

inline constexpr std::array<GameInfoMember, 25> GAME_INFO_MEMBERS = {{
    {"isHomeTutorialShowed", &GameInfo::isHomeTutorialShowed},
    {"isTutorialShowed", &GameInfo::isTutorialShowed},
    {"mapLevel", &GameInfo::mapLevel},
    {"levelStars", &GameInfo::levelStars},
    {"musicVolume", &GameInfo::musicVolume},
    {"sfxVolume", &GameInfo::sfxVolume},
    {"aimValue", &GameInfo::aimValue},
    {"firstLoginDate", &GameInfo::firstLoginDate},
    {"lastReceivedMinerCoinsDate", &GameInfo::lastReceivedMinerCoinsDate},
    {"lastReceivedDailyRewardDate", &GameInfo::lastReceivedDailyRewardDate},
    {"receivedRewardLevels", &GameInfo::receivedRewardLevels},
    {"level", &GameInfo::level},
    {"totalCoins", &GameInfo::totalCoins},
    {"totalBrains", &GameInfo::totalBrains},
    {"exp", &GameInfo::exp},
    {"skillUnlocked", &GameInfo::skillUnlocked},
    {"skillLevel", &GameInfo::skillLevel},
    {"skillPoints", &GameInfo::skillPoints},
    {"abilityUnlocked", &GameInfo::abilityUnlocked},
    {"abilityLevel", &GameInfo::abilityLevel},
    {"damageLevel", &GameInfo::damageLevel},
    {"mineLevel", &GameInfo::mineLevel},
    {"equippedGuns", &GameInfo::equippedGuns},
    {"inventoryRowsUnlocked", &GameInfo::inventoryRowsUnlocked},
    {"inventoryItems", &GameInfo::inventoryItems},
}};
