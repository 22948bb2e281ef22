/*
 * Builds the progress record from its values and restores set-aside items for saving. The live
 * record keeps unknown items apart in keptItems and keptGunSlots; AsWritten merges them into a
 * copy, so the game's own record stays unchanged by a save.
 */
#include "state/GameInfo.h"

#include <utility>

// Many neighbouring parameters share a type, so two swapped arguments still compile; keep the
// order of the members. The kept items and slots are not parameters and start empty.
GameInfo::GameInfo(bool isHomeTutorialShowedValue, bool isTutorialShowedValue, std::int32_t mapLevelValue,
                   std::vector<std::int32_t> levelStarsValue, float musicVolumeValue, float sfxVolumeValue,
                   float aimValueValue, DateTime firstLoginDateValue,
                   std::optional<DateTime> lastReceivedMinerCoinsDateValue,
                   std::optional<DateTime> lastReceivedDailyRewardDateValue,
                   std::vector<std::int32_t> receivedRewardLevelsValue, std::int32_t levelValue,
                   std::int32_t totalCoinsValue, std::int32_t totalBrainsValue, float expValue,
                   OrderedMap<bool> skillUnlockedValue, OrderedMap<std::int32_t> skillLevelValue,
                   std::int32_t skillPointsValue, OrderedMap<bool> abilityUnlockedValue,
                   OrderedMap<std::int32_t> abilityLevelValue, std::int32_t damageLevelValue,
                   std::int32_t mineLevelValue, std::array<std::string, 2> equippedGunsValue,
                   OrderedMap<bool> inventoryRowsUnlockedValue, std::vector<Item> inventoryItemsValue)
    : isHomeTutorialShowed(isHomeTutorialShowedValue),
      isTutorialShowed(isTutorialShowedValue),
      mapLevel(mapLevelValue),
      levelStars(std::move(levelStarsValue)),
      musicVolume(musicVolumeValue),
      sfxVolume(sfxVolumeValue),
      aimValue(aimValueValue),
      firstLoginDate(firstLoginDateValue),
      lastReceivedMinerCoinsDate(lastReceivedMinerCoinsDateValue),
      lastReceivedDailyRewardDate(lastReceivedDailyRewardDateValue),
      receivedRewardLevels(std::move(receivedRewardLevelsValue)),
      level(levelValue),
      totalCoins(totalCoinsValue),
      totalBrains(totalBrainsValue),
      exp(expValue),
      skillUnlocked(std::move(skillUnlockedValue)),
      skillLevel(std::move(skillLevelValue)),
      skillPoints(skillPointsValue),
      abilityUnlocked(std::move(abilityUnlockedValue)),
      abilityLevel(std::move(abilityLevelValue)),
      damageLevel(damageLevelValue),
      mineLevel(mineLevelValue),
      equippedGuns(std::move(equippedGunsValue)),
      inventoryRowsUnlocked(std::move(inventoryRowsUnlockedValue)),
      inventoryItems(std::move(inventoryItemsValue)) {}

// A gun slot can be kept without any kept item, so both are tested.
bool GameInfo::HasKeptItems() const {
  return !keptItems.empty() || !keptGunSlots[0].empty() || !keptGunSlots[1].empty();
}

GameInfo GameInfo::AsWritten() const {
  GameInfo written = *this;
  // Appended at the end, so the game's own items keep their positions.
  written.inventoryItems.insert(written.inventoryItems.end(), keptItems.begin(), keptItems.end());
  for (std::size_t slot = 0; slot < keptGunSlots.size(); ++slot) {
    // The game's choice wins over the kept one: slots "a" and "" with kept "x" and "y" are written
    // as "a" and "y".
    if (written.equippedGuns[slot].empty()) written.equippedGuns[slot] = keptGunSlots[slot];
  }
  // Emptied after the merge, so calling AsWritten on the result adds nothing a second time.
  written.keptItems.clear();
  written.keptGunSlots = {};
  return written;
}
