#pragma once
// The muscular power arms the stickman wears for a while: shown and set firing, then put away.

class StickmanController;

class StickmanPowerArms {
 public:
  explicit StickmanPowerArms(StickmanController& controller) : controller_(controller) {}

  void Show();
  // MUSCULAR_ARMS_DURATION after they were shown, and at his death.
  void Hide();

 private:
  StickmanController& controller_;
};
