/*
 * Swaps the stickman's body for the machine and back by toggling objects held by the controller,
 * and moves the bars' canvas to suit. TransformToMachine sets the deadline machineResetTime;
 * CheckResetMachine compares it with the clock and calls TransformToStickman once it has come.
 * DropForRevive is a separate way back, without that path's guards. Movement and pick-ups read
 * isTransformedToMachine to change what he can do.
 */
#include "player/StickmanMachineForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "player/GunsManager.h"
#include "player/NullSafe.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "services/SoundConstant.h"

using null_safe::SetActive;
using null_safe::SetBool;
using SC = StickmanController;

namespace {

// The gun arm's object, shown and hidden with the stickman's form.
engine::GameObject* GunArm() {
  return RightHandController::Instance ? RightHandController::Instance->gameObject : nullptr;
}

void SetSwitchGunInteractable(bool interactable) {
  if (GunsManager::Instance && GunsManager::Instance->btnSwitchGun) {
    GunsManager::Instance->btnSwitchGun->SetInteractable(interactable);
  }
}

}  // namespace

void StickmanMachineForm::Reset() {
  SC& s = controller_;
  // Looked up only outside the home scene and with a machine set; otherwise machineAnimator is
  // left as it was.
  if (!s.IsHome() && s.machine) s.machineAnimator = s.machine->GetComponent<engine::Animator>();
  s.isTransformedToMachine = false;
  s.machineTransformDuration = 20.f;
  s.machineResetTime = 0.f;
  s.isMachineReset = false;
}

void StickmanMachineForm::TransformToMachine() {
  SC& s = controller_;
  // A call while he is already the machine is ignored, so it does not push the deadline back.
  if (s.isTransformedToMachine || s.isDead) return;
  s.isTransformedToMachine = true;
  SetActive(s.stickman, false);
  SetActive(GunArm(), false);
  SetActive(s.shadow, false);
  SetActive(s.shield, false);
  SetActive(s.electricAir, false);
  SetActive(s.machine, true);
  SetActive(s.machineRightGun, true);
  SetActive(s.machineLeftGun, true);
  SetCanvasAnchoredPosition(SC::MACHINE_CANVAS_POS);
  SetSwitchGunInteractable(false);
  StickmanFeedback::SpawnEffect("ElectricBall", s.transform->Position());
  StickmanFeedback::PlaySound(SoundConstant::SFX_MACHINE_TRANSFORM);
  s.isMachineReset = false;
  // With the duration of 20 from Reset, a change at time 100 ends at the first check at 120 or
  // later.
  s.machineResetTime = s.Now() + s.machineTransformDuration;
}

void StickmanMachineForm::TransformToStickman() {
  SC& s = controller_;
  if (!s.isTransformedToMachine || s.isDead) return;
  s.isTransformedToMachine = false;
  SetActive(s.stickman, true);
  SetActive(GunArm(), true);
  SetActive(s.shadow, true);
  SetActive(s.machine, false);
  SetActive(s.machineRightGun, false);
  SetActive(s.machineLeftGun, false);
  SetCanvasAnchoredPosition(SC::CANVAS_POS);
  // The button comes back only if GunsManager says a switch is possible, not merely because the
  // machine is gone.
  SetSwitchGunInteractable(GunsManager::Instance && GunsManager::Instance->CanSwitchGun());
  StickmanFeedback::SpawnEffect("RockHit",
                                s.machine ? s.machine->transform->Position() : s.transform->Position());
  StickmanFeedback::PlaySound(SoundConstant::SFX_MACHINE_SHUTDOWN);
}

void StickmanMachineForm::CheckResetMachine() {
  SC& s = controller_;
  if (s.Now() >= s.machineResetTime && !s.isMachineReset && s.isTransformedToMachine) {
    // Set before the call, so each deadline is acted on once, even when TransformToStickman turns
    // the call down because he is dead.
    s.isMachineReset = true;
    TransformToStickman();
  }
}

// Does not look at isDead, so it works whether or not that flag has been cleared yet. If he was
// not the machine, the same steps just show the body again.
void StickmanMachineForm::DropForRevive() {
  SC& s = controller_;
  if (s.isTransformedToMachine) {
    SetBool(s.machineAnimator, "isRunning", false);
    SetBool(s.machineAnimator, "isDead", false);
  }
  s.isTransformedToMachine = false;
  if (s.canvas) s.canvas->gameObject->SetActive(true);
  SetCanvasAnchoredPosition(SC::CANVAS_POS);
  SetActive(s.stickman, true);
  SetActive(GunArm(), true);
  SetActive(s.shadow, true);
  SetActive(s.machine, false);
  SetActive(s.machineRightGun, false);
  SetActive(s.machineLeftGun, false);
}

void StickmanMachineForm::SetCanvasAnchoredPosition(engine::Vector2 position) {
  engine::Transform* canvas = controller_.canvas;
  if (!canvas) return;
  if (auto* rect = canvas->gameObject->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    // A canvas without a RectTransform is moved by its local position, keeping its own depth.
    canvas->SetLocalPosition({position.x, position.y, canvas->LocalPosition().z});
  }
}
