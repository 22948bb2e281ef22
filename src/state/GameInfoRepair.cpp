/*
 * Edits a GameInfo in place until its keys, levels, items and gun slots are ones the game can work
 * with, logging and counting each change. Repair drives the steps through one Mender and returns
 * the count, 0 when nothing had to change. The order of the later steps matters: items are sorted
 * into known and kept, then gun slots are checked against both lists, and last a default gun is
 * added if no known gun is left.
 */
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

  // Each repair passes through here once, so the count equals the number of warnings logged.
  void Warn(const std::string& what) {
    log_.Warning("Repaired game info: " + what);
    ++count_;
  }

  template <typename V, std::size_t N>
  void AddMissingKeys(OrderedMap<V>& map, const std::array<std::string_view, N>& keys,
                      std::string_view name) {
    for (std::string_view key : keys) {
      // Add reports true for a key that was absent, so a present key keeps its value and causes no
      // warning.
      if (map.Add(std::string(key), V{})) {
        Warn(std::string(name) + " had no \"" + std::string(key) + "\" key; added with " +
             (std::is_same_v<V, bool> ? "false" : "0"));
      }
    }
  }

  // Brings value into low..high; every stat and price walks or multiplies levels, so one far outside its
  // range stalls the game or overflows.
  void Clamp(std::int32_t& value, std::int32_t low, std::int32_t high, const std::string& name) {
    // With a range of 1..40, a 0 becomes 1 and a 99 becomes 40, while 1 and 40 themselves pass
    // without a warning.
    if (value >= low && value <= high) return;
    const std::int32_t clamped = std::clamp(value, low, high);
    Warn(name + " " + std::to_string(value) + " was outside " + std::to_string(low) + ".." +
         std::to_string(high) + "; set to " + std::to_string(clamped));
    value = clamped;
  }

  template <std::size_t N>
  void ClampLevels(OrderedMap<std::int32_t>& map, const std::array<std::string_view, N>& keys,
                   std::int32_t high, std::string_view name) {
    // Goes by the known keys, so an entry under another key keeps its value. Find gives a pointer
    // to the stored value, which Clamp then changes in place.
    for (std::string_view key : keys) {
      if (std::int32_t* value = map.Find(key))
        Clamp(*value, 0, high, std::string(name) + " \"" + std::string(key) + "\"");
    }
  }

  int Count() const { return count_; }

 private:
  engine::Log& log_;
  int count_ = 0;
};

// The kind counts as well as the id: a helmet with the same id does not satisfy a gun slot.
bool OwnsGun(const std::vector<Item>& items, const std::string& id) {
  return std::any_of(items.begin(), items.end(),
                     [&](const Item& item) { return item.type == ITEM_TYPE::GUN && item.id == id; });
}

// Ignores the kind, since it is asked about kept items, whose kind may be one without a catalogue.
bool Owns(const std::vector<Item>& items, const std::string& id) {
  return std::any_of(items.begin(), items.end(), [&](const Item& item) { return item.id == id; });
}

// Whether the catalogue of the item's kind knows its name. Kinds without a catalogue (pets, brains, none, or
// a number no kind has) cannot be shown or worn either.
bool InCatalogue(const Item& item) {
  // The name is looked up only in the table of the item's own kind, so a ring that bears a gun's
  // name is unknown unless the ring table has it too.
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
      return false;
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

  constexpr std::int32_t MAX_MAP_LEVEL = GameInfoConstant::MAX_MAP_LEVEL;
  // Only a short list is changed: its stars stay and zeros follow. A longer list keeps its extra
  // entries.
  if (g.levelStars.size() < static_cast<std::size_t>(MAX_MAP_LEVEL)) {
    mender.Warn("levelStars had " + std::to_string(g.levelStars.size()) + " entries; padded with zeros to " +
                std::to_string(MAX_MAP_LEVEL));
    g.levelStars.resize(static_cast<std::size_t>(MAX_MAP_LEVEL), 0);
  }
  mender.Clamp(g.mapLevel, 1, MAX_MAP_LEVEL, "mapLevel");
  mender.Clamp(g.level, 1, StickmanConstant::MAX_LEVEL, "level");
  mender.ClampLevels(g.skillLevel, GameInfoConstant::SKILL_KEYS, GameInfoConstant::MAX_SKILL_LEVEL,
                     "skillLevel");
  mender.ClampLevels(g.abilityLevel, GameInfoConstant::ABILITY_KEYS, GameInfoConstant::MAX_ABILITY_LEVEL,
                     "abilityLevel");
  mender.Clamp(g.damageLevel, 0, GameInfoConstant::MAX_HOUSE_LEVEL, "damageLevel");
  mender.Clamp(g.mineLevel, 1, GameInfoConstant::MAX_HOUSE_LEVEL, "mineLevel");

  // An item the catalogue does not know is set aside untouched (the game neither shows nor equips it, and
  // the next save writes it back), before the gun slots are checked, so a slot naming it is set aside too.
  std::vector<Item> known;
  known.reserve(g.inventoryItems.size());
  // Each item moves into exactly one of the two lists, and both keep the original order.
  for (Item& item : g.inventoryItems) {
    if (InCatalogue(item)) {
      known.push_back(std::move(item));
      continue;
    }
    // The warning must come before the move below, which may leave the item's texts empty.
    mender.Warn("item \"" + item.id + "\" of kind " + ItemTypeName(item.type) + " named \"" + item.name +
                "\", which the catalogue does not have; kept aside, unused");
    g.keptItems.push_back(std::move(item));
  }
  g.inventoryItems = std::move(known);
  // Runs over the known items only; a kept item retains its level, whatever it is.
  for (Item& item : g.inventoryItems) {
    mender.Clamp(item.level, 0, GameInfoConstant::MAX_ITEM_LEVEL, "the level of item \"" + item.id + "\"");
  }
  for (std::size_t slot = 0; slot < g.equippedGuns.size(); ++slot) {
    std::string& id = g.equippedGuns[slot];
    // An empty slot is valid and stays as it is.
    if (id.empty() || OwnsGun(g.inventoryItems, id)) continue;
    // The id is kept only while this slot's kept place is free, so one already waiting there is
    // not overwritten. Otherwise the id is dropped and the warning below says so.
    if (Owns(g.keptItems, id) && g.keptGunSlots[slot].empty()) {
      mender.Warn("gun slot " + std::to_string(slot + 1) + " named the kept item \"" + id + "\"; kept aside");
      g.keptGunSlots[slot] = std::move(id);
    } else {
      mender.Warn("gun slot " + std::to_string(slot + 1) + " named \"" + id +
                  "\", which no owned gun has; emptied");
    }
    // Needed after the move as well, because a moved-from string has no guaranteed content.
    id.clear();
  }
  // Looks at the known items only, so a player whose guns were all set aside also gets the default
  // gun.
  const bool anyGun = std::any_of(g.inventoryItems.begin(), g.inventoryItems.end(),
                                  [](const Item& item) { return item.type == ITEM_TYPE::GUN; });
  if (!anyGun) {
    // Both slots are empty by now; the default gun takes one that no kept gun waits for, if there is one.
    const std::size_t slot = g.keptGunSlots[0].empty() || !g.keptGunSlots[1].empty() ? 0 : 1;
    g.inventoryItems.push_back(GameInfoConstant::GetDefaultGun());
    // The slot has to name the id that the gun added above carries, or the next repair would empty
    // it.
    g.equippedGuns[slot] = std::string(GameInfoConstant::DEFAULT_GUN_ID);
    mender.Warn("no gun in the inventory; added the default gun in slot " + std::to_string(slot + 1));
  }
  return mender.Count();
}
