#pragma once
// The stickgirl's state machine: idle, blowing a bubble, bringing out the firework and cheering
// after it, bringing out the flag when the stickman dies. Paths of her parts below her root.

#include "engine/anim/AnimatorController.h"

namespace content {

class StickgirlAnimations {
 public:
  static constexpr const char* BODY = "Body";
  static constexpr const char* HEAD = "Body/Head";
  static constexpr const char* ARM_FRONT = "Body/ArmFront";
  static constexpr const char* ARM_BACK = "Body/ArmBack";
  static constexpr const char* LEG_FRONT = "Body/LegFront";
  static constexpr const char* LEG_BACK = "Body/LegBack";
  static constexpr const char* WAND = "Body/ArmFront/Wand";
  static constexpr const char* ROCKET = "Body/ArmFront/Rocket";
  static constexpr const char* FLAG = "Body/ArmBack/Flag";
  // Resting angles of the arms, degrees.
  static constexpr float ARM_FRONT_REST = 12.f;
  static constexpr float ARM_BACK_REST = -10.f;

  // Shared by every stickgirl of that unit (her height / 2.1).
  static engine::AnimatorControllerRef Controller(float unit);
  // The flag's cloth waving, and her tears running, each on its own object.
  static engine::AnimatorControllerRef FlagWave();
  static engine::AnimatorControllerRef TearsRun(float unit);
};

}  // namespace content
