#pragma once
// The player's whole progress: the record that the save file holds, 25 members in their file order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/DateTime.h"
#include "state/Item.h"
#include "state/OrderedMap.h"

struct GameInfo {
  bool isHomeTutorialShowed = false;
  bool isTutorialShowed = false;         // false routes a fresh install straight into level 1
  std::int32_t mapLevel = 1;             // highest open map level
  std::vector<std::int32_t> levelStars;  // best stars per map level; entry i is level i + 1
  float musicVolume = 0.5f;
  float sfxVolume = 0.5f;
  float aimValue = 0.5f;  // 0 hides the aim marker
  DateTime firstLoginDate;
  std::optional<DateTime> lastReceivedMinerCoinsDate;
  std::optional<DateTime> lastReceivedDailyRewardDate;  // local midnight of the day
  std::vector<std::int32_t> receivedRewardLevels;       // map levels whose one-time reward was paid
  std::int32_t level = 1;
  std::int32_t totalCoins = 0;
  std::int32_t totalBrains = 0;
  float exp = 0.f;  // gathered within the current level
  OrderedMap<bool> skillUnlocked;
  OrderedMap<std::int32_t> skillLevel;
  std::int32_t skillPoints = 0;
  OrderedMap<bool> abilityUnlocked;
  OrderedMap<std::int32_t> abilityLevel;
  std::int32_t damageLevel = 0;
  std::int32_t mineLevel = 1;
  std::array<std::string, 2> equippedGuns;  // item ids of the two gun slots; an empty text is an empty slot
  OrderedMap<bool> inventoryRowsUnlocked;   // "Row6" ... "Row10"
  std::vector<Item> inventoryItems;         // every owned item, equipped or not

  // Not a member of the file's record: items the catalogue does not know (a record of another program or
  // version) and the gun slots that named them. The load sets them aside so the game never shows or equips
  // them, and a save writes them back as they were: the items after the others, a slot where the game left
  // its own empty.
  std::vector<Item> keptItems;
  std::array<std::string, 2> keptGunSlots;

  // Empty containers; GameInfoConstant::GetDefaultGameInfos builds the record of a first start.
  GameInfo() = default;
  GameInfo(bool isHomeTutorialShowed, bool isTutorialShowed, std::int32_t mapLevel,
           std::vector<std::int32_t> levelStars, float musicVolume, float sfxVolume, float aimValue,
           DateTime firstLoginDate, std::optional<DateTime> lastReceivedMinerCoinsDate,
           std::optional<DateTime> lastReceivedDailyRewardDate,
           std::vector<std::int32_t> receivedRewardLevels, std::int32_t level, std::int32_t totalCoins,
           std::int32_t totalBrains, float exp, OrderedMap<bool> skillUnlocked,
           OrderedMap<std::int32_t> skillLevel, std::int32_t skillPoints, OrderedMap<bool> abilityUnlocked,
           OrderedMap<std::int32_t> abilityLevel, std::int32_t damageLevel, std::int32_t mineLevel,
           std::array<std::string, 2> equippedGuns, OrderedMap<bool> inventoryRowsUnlocked,
           std::vector<Item> inventoryItems);

  bool operator==(const GameInfo&) const = default;

  bool HasKeptItems() const;
  // The record as the file holds it: the kept items and slots back in their places.
  GameInfo AsWritten() const;
};
