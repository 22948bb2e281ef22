/*
 * Sets up a transition through chained calls that each return the transition itself. When looks
 * the parameter up in the owning controller and checks its type at once, so a mistake throws while
 * the controller is built. The other setters store a value, with times clamped to zero or more.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimatorController.h"

namespace engine {
namespace {

// Equality tests take ints only, and a trigger can be tested for being set but not for being
// unset.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::IF:
      return type == AnimatorParameterType::BOOL || type == AnimatorParameterType::TRIGGER;
    case AnimatorConditionMode::IF_NOT:
      return type == AnimatorParameterType::BOOL;
    case AnimatorConditionMode::GREATER:
    case AnimatorConditionMode::LESS:
      return type == AnimatorParameterType::FLOAT || type == AnimatorParameterType::INT;
    case AnimatorConditionMode::EQUALS:
    case AnimatorConditionMode::NOT_EQUAL:
      return type == AnimatorParameterType::INT;
  }
  return false;
}

}  // namespace

AnimatorTransition::AnimatorTransition(const AnimatorController& owner, int destinationState)
    : destination(destinationState), owner_(&owner) {}

AnimatorTransition& AnimatorTransition::When(AnimatorCondition condition) {
  const int index = owner_->FindParameter(condition.parameter);
  if (index < 0) {
    throw std::invalid_argument("animator transition: no parameter \"" + condition.parameter +
                                "\"; add it to the controller before the transitions that test it");
  }
  const AnimatorParameterType type = owner_->Parameters()[static_cast<std::size_t>(index)].type;
  if (!Fits(condition.mode, type)) {
    throw std::invalid_argument("animator transition: parameter \"" + condition.parameter + "\" is a " +
                                AnimatorParameterTypeName(type) + ", which this test does not fit");
  }
  // Stored so that the parameter can be reached by position; it stays right because parameters are
  // only ever appended.
  condition.parameterIndex = index;
  conditions.push_back(std::move(condition));
  return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  // A negative time becomes 0, which still counts as an exit time: without this call the optional
  // stays empty.
  exitTime = std::max(0.f, normalizedTime);
  return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = std::max(0.f, seconds);
  return *this;
}

AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
  offset = std::max(0.f, normalizedTime);
  return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

}  // namespace engine
