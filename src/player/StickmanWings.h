#pragma once
// The wings a pick-up gives for a while: lighter gravity, and the flapping from take-off to landing.

class StickmanController;

class StickmanWings {
 public:
  explicit StickmanWings(StickmanController& controller) : controller_(controller) {}

  void Reset();
  void Start();
  // The end of the wings, BOOST_DURATION after they were taken.
  void End();
  void TakeOff();
  void Land();

 private:
  StickmanController& controller_;
};
