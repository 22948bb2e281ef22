#pragma once
// The stickman's animations: idle, run, jump, dead and the SUV seat, driven by the parameters the
// stickman sets ("verticalSpeed", "isRunning", "isJumping", "isDead", "isUsingSUV"); and the wings'
// flapping ("isFlying"). Built once and shared by every stickman.

#include "engine/anim/AnimatorController.h"

namespace content {

class StickmanAnimations {
 public:
  // Paths of the posed parts below the stickman's root.
  static constexpr const char* BODY = "Body";
  static constexpr const char* TORSO = "Body/Torso";
  static constexpr const char* LEFT_ARM = "Body/Torso/LeftArm";
  static constexpr const char* RIGHT_ARM = "Body/Torso/RightArm";
  static constexpr const char* LEFT_LEG = "Body/LeftLeg";
  static constexpr const char* LOWER_LEFT_LEG = "Body/LeftLeg/LowerLeftLeg";
  static constexpr const char* RIGHT_LEG = "Body/RightLeg";
  static constexpr const char* LOWER_RIGHT_LEG = "Body/RightLeg/LowerRightLeg";
  // Paths below the wings' object.
  static constexpr const char* LEFT_WING = "LeftWing";
  static constexpr const char* RIGHT_WING = "RightWing";

  // Resting angles (degrees; positive swings a limb forward) that the builder poses.
  static constexpr float LEFT_ARM_REST = 20.f;
  static constexpr float RIGHT_ARM_REST = -10.f;
  static constexpr float LEFT_LEG_REST = -8.f;
  static constexpr float RIGHT_LEG_REST = 8.f;
  static constexpr float LEFT_WING_REST = -10.f;
  static constexpr float RIGHT_WING_REST = -20.f;

  // States "Idle" (the default), "Run", "Jump", "Dead", "SUV".
  static engine::AnimatorControllerRef Controller();
  // States "Folded" (the default) and "Flapping".
  static engine::AnimatorControllerRef WingsController();
};

}  // namespace content
