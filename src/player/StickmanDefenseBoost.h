#pragma once
// The antidote's boost: more defence (up to DEFENSE_CAP) behind a shield, for BOOST_DURATION.

class StickmanController;

class StickmanDefenseBoost {
 public:
  explicit StickmanDefenseBoost(StickmanController& controller) : controller_(controller) {}

  void Start();
  void End();

 private:
  StickmanController& controller_;
};
