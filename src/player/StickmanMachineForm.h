#pragma once
// The war machine the stickman turns into for a while: the swap of the body for the machine and
// back, its timed end, and which animator speaks for him meanwhile.

#include "engine/core/Math.h"

namespace engine {
class Animator;
}  // namespace engine

class StickmanController;

class StickmanMachineForm {
 public:
  explicit StickmanMachineForm(StickmanController& controller) : controller_(controller) {}

  void Reset();
  void TransformToMachine();
  void TransformToStickman();
  // Every frame: the machine form ends on its own after machineTransformDuration.
  void CheckResetMachine();
  // A revive drops the machine form at once, without its shutdown effects, and shows the bars.
  void DropForRevive();
  // The animator of the form in use: the machine's or the body's (defined inline beside the controller).
  engine::Animator* ActiveAnimator() const;

 private:
  void SetCanvasAnchoredPosition(engine::Vector2 position);

  StickmanController& controller_;
};
