/*
 * Start adds a fixed amount to the controller's defence, held at DEFENSE_CAP, shows the shield and
 * books ResetDefense; End takes the same amount off, stopping at zero, and hides the shield.
 */
#include "player/StickmanDefenseBoost.h"

#include <algorithm>

#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "tables/StickmanConstant.h"

using null_safe::SetActive;
using SC = StickmanController;

void StickmanDefenseBoost::Start() {
  SC& s = controller_;
  s.defense = std::min(s.defense + StickmanConstant::DEFENSE_PICK_UP_BOOST, SC::DEFENSE_CAP);
  SetActive(s.shield, true);
  s.Invoke(&StickmanController::ResetDefense, SC::BOOST_DURATION, "ResetDefense");
}

void StickmanDefenseBoost::End() {
  SC& s = controller_;
  s.defense = std::max(s.defense - StickmanConstant::DEFENSE_PICK_UP_BOOST, 0.f);
  SetActive(s.shield, false);
}
