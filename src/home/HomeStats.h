#pragma once
// The home panel's stats block: six effective stats and the health and magic counters.

class HomeManager;

class HomeStats {
 public:
  explicit HomeStats(HomeManager& home) : home_(home) {}
  void LoadStats();
  void UpdateUIValue();

 private:
  HomeManager& home_;
};
