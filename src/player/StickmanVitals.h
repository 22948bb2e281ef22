#pragma once
// The stickman's health and magic: their regeneration, hits (dodged, reduced by the defence,
// ignored while protected), death, and the revive with its short protection.

#include "engine/core/Math.h"

class GameInfoManager;
class StickmanController;
class StickmanMachineForm;
class StickmanPowerArms;

class StickmanVitals {
 public:
  StickmanVitals(StickmanController& controller, const StickmanMachineForm& machine,
                 StickmanPowerArms& powerArms)
      : controller_(controller), machine_(machine), powerArms_(powerArms) {}

  // Alive, unprotected, the regeneration clocks at zero.
  void Reset();
  // Full health and magic, and the defence and dodge, from the record's stats.
  void Load(const GameInfoManager& info);
  // Every frame he is alive: a point of health and of magic back when each one's time has come.
  void Regenerate() {
    RegenerateHealth();
    RegenerateMagic();
  }

  void TakeDamage(float damage, engine::Vector3 hitPosition);
  void MakeDead();
  // Alive again with REVIVE_HEALTH_SHARE of the health, protected for protectDuration.
  void Revive();
  void ResetProtect();
  void ReduceMagicPoint(float amount);
  void RefillHealth();
  // The health bars and the counters of health and of magic.
  void ShowHealth();
  void ShowMagic();

 private:
  void RegenerateHealth();
  void RegenerateMagic();

  StickmanController& controller_;
  const StickmanMachineForm& machine_;
  StickmanPowerArms& powerArms_;
};
