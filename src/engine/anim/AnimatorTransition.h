#pragma once
// A way out of a state (or out of any state) into another, taken when every condition holds and the
// exit time, if any, has come; the two states' poses blend over the duration.
//
//   controller.AddTransition("Idle", "Walk").When(AnimatorCondition::If("isWalking")).Duration(0.1f);

#include <optional>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

class AnimatorController;

class AnimatorTransition {
 public:
  AnimatorTransition(const AnimatorController& owner, int destinationState);

  // Adds a condition; throws std::invalid_argument for a parameter the controller does not have or
  // of a type the test does not fit.
  AnimatorTransition& When(AnimatorCondition condition);
  // Waits until the source state's normalised time reaches exitTime (for a looping clip below 1:
  // that point of any loop).
  AnimatorTransition& ExitTime(float normalizedTime);
  // Seconds of blending between the two poses; 0 switches at once.
  AnimatorTransition& Duration(float seconds);
  // Normalised time at which the destination starts.
  AnimatorTransition& Offset(float normalizedTime);
  // Lets a transition from any state restart the state it leads to.
  AnimatorTransition& CanTransitionToSelf(bool allowed);

  int destination;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  float duration = 0.1f;
  float offset = 0.f;
  bool canTransitionToSelf = false;

 private:
  const AnimatorController* owner_;
};

}  // namespace engine
