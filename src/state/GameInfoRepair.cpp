#include "state/GameInfoRepair.h"

#include <algorithm>
#include <string>

#include "state/GameInfoConstant.h"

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
