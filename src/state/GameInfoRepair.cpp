#include "state/GameInfoRepair.h"

#include <algorithm>
#include <string>

#include "state/GameInfoConstant.h"
#include "tables/ShopItemsConstant.h"
#include "tables/StickmanConstant.h"

namespace {

class Mender {
 public:
  explicit Mender(engine::Log& log) : log_(log) {}

  void Warn(const std::string& what) {
    log_.Warning("Repaired game info: " + what);
    ++count_;
  }

  template <typename V, std::size_t N>
  void AddMissingKeys(OrderedMap<V>& map, const std::array<std::string_view, N>& keys,
                      std::string_view name) {
    for (std::string_view key : keys) {
      if (map.Add(std::string(key), V{})) {
        Warn(std::string(name) + " had no \"" + std::string(key) + "\" key; added with " +
             (std::is_same_v<V, bool> ? "false" : "0"));
      }
    }
  }

  int Count() const { return count_; }

 private:
  engine::Log& log_;
  int count_ = 0;
};

bool OwnsGun(const std::vector<Item>& items, const std::string& id) {
  return std::any_of(items.begin(), items.end(),
                     [&](const Item& item) { return item.type == ITEM_TYPE::GUN && item.id == id; });
}

// Whether the catalogue of the item's kind knows its name; kinds without a catalogue boost nothing and need
// no entry.
bool InCatalogue(const Item& item) {
  switch (item.type) {
    case ITEM_TYPE::GUN:
      return ShopItemsConstant::GUN_BOOSTS.Contains(item.name);
    case ITEM_TYPE::HELMET:
      return ShopItemsConstant::HELMET_BOOSTS.Contains(item.name);
    case ITEM_TYPE::ARMOR:
      return ShopItemsConstant::ARMOR_BOOSTS.Contains(item.name);
    case ITEM_TYPE::RING:
      return ShopItemsConstant::RING_BOOSTS.Contains(item.name);
    case ITEM_TYPE::NECKLACE:
      return ShopItemsConstant::NECKLACE_BOOSTS.Contains(item.name);
    case ITEM_TYPE::BOOT:
      return ShopItemsConstant::BOOT_BOOSTS.Contains(item.name);
    case ITEM_TYPE::BACKPACK:
      return ShopItemsConstant::BACKPACK_BOOSTS.Contains(item.name);
    default:
      return true;
  }
}

}  // namespace

int GameInfoRepair::Repair(GameInfo& g, engine::Log& log) {
  Mender mender(log);
  mender.AddMissingKeys(g.skillUnlocked, GameInfoConstant::SKILL_KEYS, "skillUnlocked");
  mender.AddMissingKeys(g.skillLevel, GameInfoConstant::SKILL_KEYS, "skillLevel");
  mender.AddMissingKeys(g.abilityUnlocked, GameInfoConstant::ABILITY_KEYS, "abilityUnlocked");
  mender.AddMissingKeys(g.abilityLevel, GameInfoConstant::ABILITY_KEYS, "abilityLevel");
  mender.AddMissingKeys(g.inventoryRowsUnlocked, GameInfoConstant::INVENTORY_ROW_KEYS,
                        "inventoryRowsUnlocked");

  constexpr std::int32_t maxLevel = GameInfoConstant::MAX_MAP_LEVEL;
  if (g.levelStars.size() < static_cast<std::size_t>(maxLevel)) {
    mender.Warn("levelStars had " + std::to_string(g.levelStars.size()) + " entries; padded with zeros to " +
                std::to_string(maxLevel));
    g.levelStars.resize(static_cast<std::size_t>(maxLevel), 0);
  }
  if (g.mapLevel < 1 || g.mapLevel > maxLevel) {
    const std::int32_t clamped = std::clamp(g.mapLevel, 1, maxLevel);
    mender.Warn("mapLevel " + std::to_string(g.mapLevel) + " was outside 1.." + std::to_string(maxLevel) +
                "; set to " + std::to_string(clamped));
    g.mapLevel = clamped;
  }
  // Every stat walks the levels one by one: a level far past the cap would stall the game.
  constexpr std::int32_t maxPlayerLevel = StickmanConstant::MAX_LEVEL;
  if (g.level < 1 || g.level > maxPlayerLevel) {
    const std::int32_t clamped = std::clamp(g.level, 1, maxPlayerLevel);
    mender.Warn("level " + std::to_string(g.level) + " was outside 1.." + std::to_string(maxPlayerLevel) +
                "; set to " + std::to_string(clamped));
    g.level = clamped;
  }
  // Every table lookup by an item's name must find it; an item the catalogue does not know is dropped
  // before the gun slots are checked, so a slot naming it is emptied too.
  std::erase_if(g.inventoryItems, [&mender](const Item& item) {
    if (InCatalogue(item)) return false;
    mender.Warn("item \"" + item.id + "\" of kind " + ItemTypeName(item.type) + " named \"" + item.name +
                "\", which the catalogue does not have; removed");
    return true;
  });
  for (std::size_t slot = 0; slot < g.equippedGuns.size(); ++slot) {
    std::string& id = g.equippedGuns[slot];
    if (!id.empty() && !OwnsGun(g.inventoryItems, id)) {
      mender.Warn("gun slot " + std::to_string(slot + 1) + " named \"" + id +
                  "\", which no owned gun has; emptied");
      id.clear();
    }
  }
  const bool anyGun = std::any_of(g.inventoryItems.begin(), g.inventoryItems.end(),
                                  [](const Item& item) { return item.type == ITEM_TYPE::GUN; });
  if (!anyGun) {
    // Both slots are empty by now: no slot can name a gun that is not there.
    g.inventoryItems.push_back(GameInfoConstant::GetDefaultGun());
    g.equippedGuns[0] = std::string(GameInfoConstant::DEFAULT_GUN_ID);
    mender.Warn("no gun in the inventory; added the default gun in slot 1");
  }
  return mender.Count();
}
