#pragma once
// The stickman's coins and brains: his copy of the record's totals, what a pick-up adds (coins
// with the gold bonus), the counters and the floating "+n" texts.

#include <string_view>

#include "engine/core/Math.h"

class GameInfoManager;
class StickmanController;

class StickmanWallet {
 public:
  explicit StickmanWallet(StickmanController& controller) : controller_(controller) {}

  // The totals from the record, shown on the counters.
  void Load(const GameInfoManager& info);
  // The gold bonus from the record's stats.
  void LoadBonus(const GameInfoManager& info);

  void AddCoin(int value);
  void AddBrain();
  void SpawnCoinsTaken(std::string_view type, int value, engine::Vector3 coinPos);
  void SpawnBrainTaken(engine::Vector3 brainPos);
  // Rewards of the home scene, credited straight to the record.
  void AddDailyRewardCoin(int value);
  void AddDailyRewardBrain(int value);

 private:
  StickmanController& controller_;
};
