/*
 * Assembles the progress of a new player from fixed values and the given clock. Members not
 * assigned here, such as the coins, skill points and reward dates, keep the defaults of GameInfo.
 */
#include "state/GameInfoConstant.h"

namespace {

// V{} makes each entry false or 0, so every key exists from the start, locked or at level 0.
template <typename V, std::size_t N>
OrderedMap<V> MapOf(const std::array<std::string_view, N>& keys) {
  OrderedMap<V> map;
  map.reserve(N);
  for (std::string_view key : keys) map.Add(std::string(key), V{});
  return map;
}

}  // namespace

GameInfo GameInfoConstant::GetDefaultGameInfos(const engine::LocalClock& clock) {
  GameInfo gameInfo;
  gameInfo.isHomeTutorialShowed = false;
  gameInfo.isTutorialShowed = false;
  gameInfo.mapLevel = 1;
  gameInfo.levelStars = GetDefaultLevelStars();
  gameInfo.musicVolume = 0.5f;
  gameInfo.sfxVolume = 0.5f;
  gameInfo.aimValue = 0.5f;
  gameInfo.firstLoginDate = DateTime::Local(clock.Now());
  gameInfo.level = 1;
  gameInfo.exp = 0.f;
  gameInfo.skillUnlocked = MapOf<bool>(SKILL_KEYS);
  gameInfo.skillLevel = MapOf<std::int32_t>(SKILL_KEYS);
  gameInfo.abilityUnlocked = MapOf<bool>(ABILITY_KEYS);
  gameInfo.abilityLevel = MapOf<std::int32_t>(ABILITY_KEYS);
  gameInfo.damageLevel = 0;
  gameInfo.mineLevel = 1;
  // Must name the same gun that GetDefaultGun adds to the items below, since that item is marked
  // as equipped.
  gameInfo.equippedGuns = {std::string(DEFAULT_GUN_ID), ""};
  gameInfo.inventoryRowsUnlocked = MapOf<bool>(INVENTORY_ROW_KEYS);
  gameInfo.inventoryItems.push_back(GetDefaultGun());
  return gameInfo;
}

std::vector<std::int32_t> GameInfoConstant::GetDefaultLevelStars() {
  std::vector<std::int32_t> stars;
  stars.reserve(MAX_MAP_LEVEL);
  for (std::int32_t i = 0; i < MAX_MAP_LEVEL; ++i) stars.push_back(0);
  return stars;
}

Item GameInfoConstant::GetDefaultGun() {
  // Level 0, a required space of 2, and equipped.
  return Item(std::string(DEFAULT_GUN_ID), ITEM_TYPE::GUN, std::string(DEFAULT_GUN_NAME), 0, 2, true);
}
