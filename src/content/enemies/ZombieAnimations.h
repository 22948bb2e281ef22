#pragma once
// The animations of the zombies and the boss, driven by the bools their controllers set ("isRunning",
// "canRun", "isAttacking", "isFalling", "isDead", "isDead2"). During the state "Attack" the striking
// collider is switched on at the moment the blow lands. One controller per body plan and tempo,
// shared by every figure that uses it.

#include "engine/anim/AnimatorController.h"

namespace content {

class ZombieAnimations {
 public:
  // Paths of the posed parts below the figure's root. "Pose" carries the whole figure (it bobs,
  // lunges and falls over about the feet); the shadow and the health bar stay out of it.
  static constexpr const char* POSE = "Pose";
  static constexpr const char* HIPS = "Pose/Hips";
  static constexpr const char* BODY = "Pose/Hips/body";
  static constexpr const char* HEAD = "Pose/Hips/body/head";
  static constexpr const char* LEFT_ARM = "Pose/Hips/body/LeftArm";  // the far arm
  static constexpr const char* RIGHT_ARM = "Pose/Hips/body/RightArm";
  static constexpr const char* LEFT_LEG = "Pose/Hips/LeftLeg";
  static constexpr const char* RIGHT_LEG = "Pose/Hips/RightLeg";
  static constexpr const char* LEFT_WING = "Pose/Hips/body/LeftWing";
  static constexpr const char* RIGHT_WING = "Pose/Hips/body/RightWing";
  // The striking collider: in a walker's near hand, on a flier's near foot.
  static constexpr const char* HAND_WEAPON = "Pose/Hips/body/RightArm/Weapon";
  static constexpr const char* FOOT_WEAPON = "Pose/Hips/RightLeg/Weapon";

  // Resting angles, degrees; positive swings a limb forward. Zombies reach out ahead of them.
  static constexpr float LEFT_ARM_REST = 70.f;
  static constexpr float RIGHT_ARM_REST = 80.f;
  static constexpr float BODY_REST = -6.f;  // leaning forward
  static constexpr float LEFT_LEG_REST = -4.f;
  static constexpr float RIGHT_LEG_REST = 4.f;
  // A flier's legs trail behind it.
  static constexpr float LEFT_LEG_FLYING = -35.f;
  static constexpr float RIGHT_LEG_FLYING = -22.f;
  static constexpr float LEFT_WING_REST = 10.f;
  static constexpr float RIGHT_WING_REST = 20.f;

  // On foot: "Idle" (the default), "Run", "Attack", "Dead"; with a parachute also "Fall", and with a
  // second death "Dead2". strideSeconds is one step of both legs, attackSeconds one strike.
  static engine::AnimatorControllerRef Walker(float strideSeconds, float attackSeconds, bool withFall = true,
                                              bool withSecondDeath = true);
  // On wings: "Idle" and "Run" (both flapping), "Attack" (a kick of the talons), "Dead", "Dead2".
  // beatSeconds is one wing beat.
  static engine::AnimatorControllerRef Flier(float beatSeconds, float attackSeconds);
};

}  // namespace content
