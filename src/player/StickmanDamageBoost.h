#pragma once
// The stim pack's boost: extra damage for every shot, with its electric effect at the muzzle, for
// BOOST_DURATION.

#include "engine/core/Math.h"

class StickmanController;

class StickmanDamageBoost {
 public:
  explicit StickmanDamageBoost(StickmanController& controller) : controller_(controller) {}

  void Reset();
  void Start(engine::Vector3 pickUpPos);
  void End();
  // Points the effect at the muzzle of the gun in hand.
  void SetElectricAirPos();

 private:
  StickmanController& controller_;
};
