#pragma once
// The state machine an animator runs, built in code and shared: parameters, named states with
// their clips, and the transitions between them. The first state added is the default one.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"

namespace engine {

class AnimatorController {
 public:
  AnimatorController() = default;
  // Transitions point back at their controller: share one through AnimatorControllerRef instead.
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  void AddFloat(std::string name, float value = 0.f);
  void AddInteger(std::string name, int value = 0);
  void AddBool(std::string name, bool value = false);
  void AddTrigger(std::string name);

  // Adds a state; throws std::invalid_argument when the name is taken.
  AnimatorState& AddState(std::string name, AnimationClipRef clip = nullptr, float speed = 1.f);
  // Throws std::invalid_argument for an unknown state or parameter.
  void SetDefaultState(std::string_view name);
  void SetSpeedParameter(std::string_view state, std::string_view floatParameter);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  // Tried before the current state's own transitions, from whatever state is playing.
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  // -1 when absent.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const AnimatorState& State(int index) const { return states_[static_cast<std::size_t>(index)]; }
  int StateCount() const { return static_cast<int>(states_.size()); }
  int DefaultState() const { return defaultState_; }
  const std::deque<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }

 private:
  void AddParameter(std::string name, AnimatorParameterType type, float value);
  int RequireState(std::string_view name) const;

  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;  // a deque: references handed out stay valid
  std::map<std::string, int, std::less<>> stateIndex_;
  std::deque<AnimatorTransition> anyState_;
  int defaultState_ = 0;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
