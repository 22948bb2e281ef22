/*
 * Builds the state machine that animators share, turning names into indices as it is built.
 * Parameters are found by scanning a vector, states through a map from name to position in a
 * deque, and both lists only grow, so an index once handed out stays right. The building calls
 * throw std::invalid_argument for a duplicate or unknown name, so states and parameters have to be
 * added before the transitions and settings that name them.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace engine {

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float value) {
  // A name is unique across all types, because FindParameter goes by name alone: a float and a
  // trigger cannot share one.
  if (FindParameter(name) >= 0)
    throw std::invalid_argument("animator controller: parameter \"" + name + "\" twice");
  // Every type is held as a float: AddInteger("hp", 3) stores 3.0, AddBool("on", true) stores 1.0.
  parameters_.push_back({std::move(name), type, value});
}

void AnimatorController::AddFloat(std::string name, float value) {
  AddParameter(std::move(name), AnimatorParameterType::FLOAT, value);
}
void AnimatorController::AddInteger(std::string name, int value) {
  AddParameter(std::move(name), AnimatorParameterType::INT, static_cast<float>(value));
}
void AnimatorController::AddBool(std::string name, bool value) {
  AddParameter(std::move(name), AnimatorParameterType::BOOL, value ? 1.f : 0.f);
}
void AnimatorController::AddTrigger(std::string name) {
  AddParameter(std::move(name), AnimatorParameterType::TRIGGER, 0.f);
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClipRef clip, float speed) {
  if (stateIndex_.count(name))
    throw std::invalid_argument("animator controller: state \"" + name + "\" twice");
  // The size before the append is the new state's index, so the first state gets 0, the initial
  // defaultState_. The name is copied here because it is moved into the state below.
  stateIndex_.emplace(name, static_cast<int>(states_.size()));
  AnimatorState& state = states_.emplace_back();
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.speed = speed;
  return state;
}

int AnimatorController::RequireState(std::string_view name) const {
  const int index = FindState(name);
  if (index < 0) throw std::invalid_argument("animator controller: no state \"" + std::string(name) + "\"");
  return index;
}

void AnimatorController::SetDefaultState(std::string_view name) { defaultState_ = RequireState(name); }

void AnimatorController::SetSpeedParameter(std::string_view state, std::string_view floatParameter) {
  AnimatorState& s = states_[static_cast<std::size_t>(RequireState(state))];
  const int index = FindParameter(floatParameter);
  if (index < 0 || parameters_[static_cast<std::size_t>(index)].type != AnimatorParameterType::FLOAT) {
    throw std::invalid_argument("animator controller: no float parameter \"" + std::string(floatParameter) +
                                "\"");
  }
  // Set only after both checks, so a failed call leaves the state's speed as it was.
  s.speedParameter = std::string(floatParameter);
  s.speedParameterIndex = index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  AnimatorState& source = states_[static_cast<std::size_t>(RequireState(from))];
  // An unknown destination throws before anything is appended. The transition keeps a pointer to
  // this controller.
  return source.transitions.emplace_back(*this, RequireState(to));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  return anyState_.emplace_back(*this, RequireState(to));
}

int AnimatorController::FindState(std::string_view name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
  // A handful of names, set by scripts every frame: a scan (lengths differ first) beats a tree.
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
