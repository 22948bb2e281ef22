/*
 * Works out the player's figures afresh on each call from the inherited record and the constant
 * tables, so a changed level or item shows at the next call. Skill and ability levels come through
 * SkillLevel and AbilityLevel. Item boosts come through GetItemBoost, mostly summed over
 * inventoryItems for equipped items that boost the asked stat. The methods ending in Stat build on
 * the same figures but round and scale them for display, so their results are in other units than
 * those used in play.
 */
#include "state/PlayerStats.h"

#include <cassert>
#include <cmath>

#include "tables/AbilityConstant.h"
#include "tables/GunConstant.h"
#include "tables/HouseConstant.h"
#include "tables/ShopItemsConstant.h"
#include "tables/StickmanConstant.h"

namespace {

constexpr float SHARE_PER_ITEM_LEVEL = 0.005f;    // what an upgrade adds to a gold, exp or dodge item
constexpr float DEFENSE_PER_ITEM_POINT = 0.005f;  // defence share of one item defence point
constexpr float SPEED_PER_ITEM_POINT = 0.012f;    // running speed of one item speed point
constexpr float DODGE_ITEM_DIVISOR = 2.5f;        // item dodge counts this much less in play
constexpr float PANEL_PERCENT = 0.01f;            // the panel shows shares in hundredths
constexpr float PANEL_SPEED_SCALE = 10.f;
// The experience curve climbs by 14 per level within a decade and by 140 at its end.
constexpr int EXP_STEP_PER_LEVEL = 14;
constexpr float EXP_STEP_AT_DECADE = 140.f;

// Halves go to the even neighbour, on the widened value.
float Nearest(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value))); }

bool Counts(const Item& item, const ItemBoost& boost, BOOST_TYPE type) {
  return item.isEquipped && boost.type == type;
}

}  // namespace

// The item's type picks the table and its name, not its id, is the key. Level and equipped state
// play no part here: callers add the level themselves, because a level is worth 1 for some stats
// and 0.005 for others.
ItemBoost PlayerStats::GetItemBoost(const Item& item) {
  switch (item.type) {
    case ITEM_TYPE::GUN:
      return ShopItemsConstant::GUN_BOOSTS[item.name];
    case ITEM_TYPE::HELMET:
      return ShopItemsConstant::HELMET_BOOSTS[item.name];
    case ITEM_TYPE::ARMOR:
      return ShopItemsConstant::ARMOR_BOOSTS[item.name];
    case ITEM_TYPE::RING:
      return ShopItemsConstant::RING_BOOSTS[item.name];
    case ITEM_TYPE::NECKLACE:
      return ShopItemsConstant::NECKLACE_BOOSTS[item.name];
    case ITEM_TYPE::BOOT:
      return ShopItemsConstant::BOOT_BOOSTS[item.name];
    case ITEM_TYPE::BACKPACK:
      return ShopItemsConstant::BACKPACK_BOOSTS[item.name];
    case ITEM_TYPE::PET:
    case ITEM_TYPE::BRAIN:
    case ITEM_TYPE::NONE:
      break;
  }
  // A NONE boost fails the type test in Counts for every stat summed in this class, so callers
  // need no special case for pets and brains.
  return ItemBoost(BOOST_TYPE::NONE, 0.f);
}

// Starts at BASIC_EXP for level 1 and adds one step for each later level. Level 3 adds 28 + 42 =
// 70; level 10 adds 14 * (2 + ... + 9) + 140 = 756; level 11 then adds only 14 more, as the steps
// start over.
float PlayerStats::GetCurrentLevelExp() const {
  float result = StickmanConstant::BASIC_EXP;
  for (int i = 2; i <= level; ++i) {
    const int step = i % 10;
    // At levels 10, 20 and so on the remainder is 0 and the product would add nothing, so the
    // decade step stands in for it.
    result += step != 0 ? static_cast<float>(EXP_STEP_PER_LEVEL * step) : EXP_STEP_AT_DECADE;
  }
  return result;
}

// Ties go to the even number: a product of 2.5 gives 2, and 3.5 gives 4.
float PlayerStats::GetDamageBonus() const {
  return Nearest(HouseConstant::BASIC_DAMAGE_BONUS * static_cast<float>(damageLevel));
}

float PlayerStats::GetDamageRewarded() const { return mapLevel >= 9 ? 1.f : 0.f; }

// Level 1 has the plain BASIC_DAMAGE, hence level - 1. The gym bonus is already a whole number
// before it is added.
float PlayerStats::GetCurrentDamage() const {
  return GetDamageBonus() + (StickmanConstant::BASIC_DAMAGE + static_cast<float>(level - 1)) +
         GetDamageRewarded();
}

// The search goes by id alone, so the item need not be equipped, and the first match in the list
// decides.
float PlayerStats::GetGunDamage(std::string_view gunId) const {
  // The spellings differ on purpose of lookup: "suv" is the key in the gun table, "SUV" the one in
  // the ability levels.
  if (gunId == "suv") return GunConstant::BASIC_DAMAGE["suv"] + static_cast<float>(AbilityLevel("SUV"));
  for (const Item& item : inventoryItems) {
    if (item.id == gunId) return GetItemBoost(item).value + static_cast<float>(item.level);
  }
  return 0.f;
}

float PlayerStats::GetEquipmentDamage(std::string_view name) const {
  return AbilityConstant::BASIC_DAMAGE[name] +
         AbilityConstant::BASIC_DAMAGE_INCREASE * static_cast<float>(AbilityLevel(name));
}

float PlayerStats::GetCurrentCriticalDamageChance() const {
  return StickmanConstant::BASIC_CRITICAL_DAMAGE_CHANCE;
}

float PlayerStats::GetCurrentHeadshotDamagePercent() const {
  return StickmanConstant::BASIC_HEADSHOT_DAMAGE_PERCENT +
         StickmanConstant::BASIC_HEADSHOT_DAMAGE_PERCENT_BONUS * static_cast<float>(SkillLevel("Headshot"));
}

float PlayerStats::GetCurrentHealth() const {
  float health = StickmanConstant::BASIC_HEALTH;
  // Levels 2 to 10 give 5 health each and levels 11 to 20 give 6, so level 12 stands at
  // BASIC_HEALTH + 45 + 12.
  for (int i = 2; i <= level; ++i) health += std::ceil(static_cast<float>(i) / 10.f) + 4.f;
  // The skill's share is taken from base and level health, before the items are added. Moving it
  // below the loop would make the skill multiply item health too.
  health += std::ceil(health * static_cast<float>(SkillLevel("Health")) *
                      StickmanConstant::BASIC_HEALTH_PERCCENT_BONUS);
  for (const Item& item : inventoryItems) {
    const ItemBoost boost = GetItemBoost(item);
    if (Counts(item, boost, BOOST_TYPE::HEALTH)) health += boost.value + static_cast<float>(item.level);
  }
  return health;
}

float PlayerStats::GetCurrentMagic() const {
  float magic = StickmanConstant::BASIC_MAGIC;
  // One point for each even level reached: level 7 has passed 2, 4 and 6 and so has 3.
  for (int i = 2; i <= level; i += 2) magic += 1.f;
  magic += std::ceil(magic * static_cast<float>(SkillLevel("Magic")) *
                     StickmanConstant::BASIC_MAGIC_PERCCENT_BONUS);
  for (const Item& item : inventoryItems) {
    const ItemBoost boost = GetItemBoost(item);
    if (Counts(item, boost, BOOST_TYPE::MAGIC)) magic += boost.value + static_cast<float>(item.level);
  }
  return magic;
}

float PlayerStats::GetEquipmentMagicPoint(std::string_view name) const {
  return AbilityConstant::BASIC_MAGIC_POINT[name] +
         AbilityConstant::BASIC_MAGIC_POINT_INCREASE * static_cast<float>(AbilityLevel(name));
}

float PlayerStats::GetCurrentHealthRegenDuration() const {
  return StickmanConstant::BASIC_HEALTH_REGEN_DURATION -
         StickmanConstant::HEALTH_REGEN_DURATION_DECREASE *
             static_cast<float>(SkillLevel("Health Regeneration"));
}

float PlayerStats::GetCurrentMagicRegenDuration() const {
  return StickmanConstant::BASIC_MAGIC_REGEN_DURATION -
         StickmanConstant::MAGIC_REGEN_DURATION_DECREASE *
             static_cast<float>(SkillLevel("Magic Regeneration"));
}

float PlayerStats::GetCurrentDefense() const {
  return StickmanConstant::BASIC_DEFENSE_BONUS * static_cast<float>(SkillLevel("Defense"));
}

// An item with a boost of 10 at level 2 is 12 points, which makes a share of 0.06.
float PlayerStats::GetDefenseBoostByItem() const {
  return DEFENSE_PER_ITEM_POINT * SumPointBoosts(BOOST_TYPE::DEFENSE);
}

float PlayerStats::GetCurrentDodgeBonus() const {
  return StickmanConstant::BASIC_DODGE_BONUS * static_cast<float>(SkillLevel("Dodge"));
}

// A boost of 0.05 at level 10 is a share of 0.1, of which 0.04 counts in play.
float PlayerStats::GetDodgeBoostByItem() const {
  return SumShareBoosts(BOOST_TYPE::DODGE) / DODGE_ITEM_DIVISOR;
}

float PlayerStats::GetCurrentSpeed() const {
  return StickmanConstant::BASIC_SPEED +
         StickmanConstant::BASIC_SPEED_BONUS * static_cast<float>(SkillLevel("Speed"));
}

float PlayerStats::GetSpeedBoostByItem() const {
  return SPEED_PER_ITEM_POINT * SumPointBoosts(BOOST_TYPE::SPEED);
}

// Skill and item parts are already added together here, and likewise for experience, unlike
// defence, dodge and speed, whose item part has its own method.
float PlayerStats::GetCurrentGoldBonus() const {
  return StickmanConstant::BASIC_GOLD_BONUS * static_cast<float>(SkillLevel("Gold")) +
         SumShareBoosts(BOOST_TYPE::GOLD);
}

float PlayerStats::GetCurrentExpBonus() const {
  return StickmanConstant::BASIC_EXP_BONUS * static_cast<float>(SkillLevel("Exp")) +
         SumShareBoosts(BOOST_TYPE::EXP);
}

float PlayerStats::GetDamageStat() const {
  const int slot = SelectedGunSlot();
  assert(slot >= 0 && slot < static_cast<int>(equippedGuns.size()) && "gun slot out of range");
  // The assert stops a debug build. With asserts compiled out, this flag keeps a bad slot from
  // indexing equippedGuns, and the panel then counts no gun at all.
  const bool validSlot = slot >= 0 && slot < static_cast<int>(equippedGuns.size());
  float items = 0.f;
  for (const Item& item : inventoryItems) {
    const ItemBoost boost = GetItemBoost(item);
    if (!Counts(item, boost, BOOST_TYPE::DAMAGE)) continue;
    // Of the two equipped guns only the one shown on the panel counts.
    if (item.type == ITEM_TYPE::GUN &&
        (!validSlot || item.id != equippedGuns[static_cast<std::size_t>(slot)])) {
      continue;
    }
    items += boost.value + static_cast<float>(item.level);
  }
  return Nearest(GetCurrentDamage() + items);
}

float PlayerStats::GetHealthStat() const { return Nearest(GetCurrentHealth()); }

float PlayerStats::GetMagicStat() const { return Nearest(GetCurrentMagic()); }

// Panel and play weigh item points differently: 12 points add 12 here, but 0.06, or 6 hundredths,
// in GetDefenseBoostByItem.
float PlayerStats::GetDefenseStat() const {
  // The skill part in hundredths; item points are added as they are.
  return Nearest(std::ceil(GetCurrentDefense() / PANEL_PERCENT) + SumPointBoosts(BOOST_TYPE::DEFENSE));
}

float PlayerStats::GetDodgeStat() const {
  // Item dodge counts here without the division that play applies.
  return std::ceil((GetCurrentDodgeBonus() + SumShareBoosts(BOOST_TYPE::DODGE)) / PANEL_PERCENT);
}

// The skill speed is scaled and rounded up before the item points join it: a speed of 4.25 with 3
// points shows 43 + 3 = 46. The outer ceil matters when a boost value has a fraction.
float PlayerStats::GetSpeedStat() const {
  return std::ceil(std::ceil(GetCurrentSpeed() * PANEL_SPEED_SCALE) + SumPointBoosts(BOOST_TYPE::SPEED));
}

// The price is that of the level to be bought, so level 0 pays the basic price once and level 3
// pays it four times.
int PlayerStats::GetNextDamagePrice() const { return (damageLevel + 1) * HouseConstant::BASIC_DAMAGE_PRICE; }

int PlayerStats::GetNextMineCoinPrice() const { return (mineLevel + 1) * HouseConstant::BASIC_MINE_PRICE; }

int PlayerStats::GetNextMineBrainPrice() const { return 2 * mineLevel + 2; }

// Mine level 1 yields the basic amount, so level 3 adds two increases.
int PlayerStats::GetMineProducedCoinsPerHour() const {
  return HouseConstant::BASIC_PRODUCED_COIN + HouseConstant::BASIC_PRODUCED_COIN_INCREASE * (mineLevel - 1);
}

// A skill that is not in the record counts as level 0, which leaves the basic figure. A misspelt
// name does the same without an error, so the text must match the record's key exactly.
int PlayerStats::SkillLevel(std::string_view skill) const {
  const std::int32_t* value = skillLevel.Find(skill);
  return value != nullptr ? *value : 0;
}

int PlayerStats::AbilityLevel(std::string_view ability) const {
  const std::int32_t* value = abilityLevel.Find(ability);
  return value != nullptr ? *value : 0;
}

float PlayerStats::SumPointBoosts(BOOST_TYPE type) const {
  float sum = 0.f;
  for (const Item& item : inventoryItems) {
    const ItemBoost boost = GetItemBoost(item);
    if (Counts(item, boost, type)) sum += boost.value + static_cast<float>(item.level);
  }
  return sum;
}

// Shares need the small step per level: summed through SumPointBoosts, a level 2 item would add
// 2.0, or 200 percent.
float PlayerStats::SumShareBoosts(BOOST_TYPE type) const {
  float sum = 0.f;
  for (const Item& item : inventoryItems) {
    const ItemBoost boost = GetItemBoost(item);
    if (Counts(item, boost, type)) sum += boost.value + SHARE_PER_ITEM_LEVEL * static_cast<float>(item.level);
  }
  return sum;
}
