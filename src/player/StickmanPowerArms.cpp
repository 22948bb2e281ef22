/*
 * Shows the muscular arms, marks the PowerArmsController active if there is one, and books
 * HideMuscularArms after MUSCULAR_ARMS_DURATION.
 */
#include "player/StickmanPowerArms.h"

#include "player/NullSafe.h"
#include "player/PowerArmsController.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "services/SoundConstant.h"

using null_safe::SetActive;
using SC = StickmanController;

void StickmanPowerArms::Show() {
  SetActive(controller_.muscularArms, true);
  if (PowerArmsController::Instance) PowerArmsController::Instance->isActivate = true;
  StickmanFeedback::PlaySound(SoundConstant::SFX_RAMPAGE_VOICE);
  controller_.Invoke(&StickmanController::HideMuscularArms, SC::MUSCULAR_ARMS_DURATION, "HideMuscularArms");
}

// Assigns fixed values, so the booked call changes nothing if the arms were already put away.
void StickmanPowerArms::Hide() {
  if (!PowerArmsController::Instance) return;
  PowerArmsController::Instance->isActivate = false;
  SetActive(controller_.muscularArms, false);
}
