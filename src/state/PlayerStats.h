#pragma once
// The player's effective numbers, computed on demand from the record and the balance tables.

#include <string_view>

#include "state/GameInfo.h"
#include "state/Item.h"
#include "tables/ItemBoost.h"

// The game state manager derives from this, so every figure reads the record it holds.
class PlayerStats : public GameInfo {
 public:
  PlayerStats() = default;
  explicit PlayerStats(GameInfo record) : GameInfo(std::move(record)) {}
  PlayerStats(const PlayerStats&) = default;
  PlayerStats(PlayerStats&&) = default;
  PlayerStats& operator=(const PlayerStats&) = default;
  PlayerStats& operator=(PlayerStats&&) = default;
  virtual ~PlayerStats() = default;

  // The boost of an owned item from its kind's catalogue; PET, BRAIN and NONE boost nothing.
  static ItemBoost GetItemBoost(const Item& item);

  // Experience needed to finish the current level.
  float GetCurrentLevelExp() const;

  float GetDamageBonus() const;     // from the gym level, rounded
  float GetDamageRewarded() const;  // 1 once map level 8 has been won
  float GetCurrentDamage() const;   // the player's part of every shot; the gun adds its own
  // The gun's part: "suv" for the SUV's gun, otherwise the id of an owned item (0 when none has it).
  float GetGunDamage(std::string_view gunId) const;
  float GetEquipmentDamage(std::string_view name) const;  // of the ability "Mine", "Grenade" or "SUV"
  float GetCurrentCriticalDamageChance() const;
  float GetCurrentHeadshotDamagePercent() const;

  float GetCurrentHealth() const;
  float GetCurrentMagic() const;
  float GetEquipmentMagicPoint(std::string_view name) const;  // magic cost of one use of the ability
  float GetCurrentHealthRegenDuration() const;                // seconds between regeneration ticks
  float GetCurrentMagicRegenDuration() const;

  // The skill part and the item part come apart; the stickman adds them.
  float GetCurrentDefense() const;
  float GetDefenseBoostByItem() const;
  float GetCurrentDodgeBonus() const;
  float GetDodgeBoostByItem() const;
  float GetCurrentSpeed() const;
  float GetSpeedBoostByItem() const;
  float GetCurrentGoldBonus() const;
  float GetCurrentExpBonus() const;

  // Whole-number figures of the home stats panel.
  float GetDamageStat() const;  // counts only the gun of the selected slot
  float GetHealthStat() const;
  float GetMagicStat() const;
  float GetDefenseStat() const;
  float GetDodgeStat() const;
  float GetSpeedStat() const;

  int GetNextDamagePrice() const;     // coins of the next gym level
  int GetNextMineCoinPrice() const;   // coins of the next mine level
  int GetNextMineBrainPrice() const;  // brains of the next mine level
  int GetMineProducedCoinsPerHour() const;

 protected:
  // The gun slot (0 or 1) selected on the home panel. The game state manager asks the home
  // manager; without one, slot 0.
  virtual int SelectedGunSlot() const { return 0; }

 private:
  int SkillLevel(std::string_view skill) const;
  int AbilityLevel(std::string_view ability) const;
  // Over equipped items boosting the stat, in list order: Σ (v + n) for whole-point boosts,
  // Σ (v + 0.005 n) for share boosts.
  float SumPointBoosts(BOOST_TYPE type) const;
  float SumShareBoosts(BOOST_TYPE type) const;
};
