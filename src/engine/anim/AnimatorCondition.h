#pragma once
// A test of one parameter that a transition needs to pass.

#include <string>

namespace engine {

enum class AnimatorConditionMode {
  IF,         // a bool is true, or a trigger is set (and is used up by the transition)
  IF_NOT,     // a bool is false
  GREATER,    // an int or float is above the threshold
  LESS,       // an int or float is below the threshold
  EQUALS,     // an int equals the threshold
  NOT_EQUAL,  // an int differs from the threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::IF;
  std::string parameter;
  float threshold = 0.f;
  int parameterIndex = -1;  // resolved when added to a transition

  static AnimatorCondition If(std::string name) { return {AnimatorConditionMode::IF, std::move(name), 0.f}; }
  static AnimatorCondition IfNot(std::string name) {
    return {AnimatorConditionMode::IF_NOT, std::move(name), 0.f};
  }
  static AnimatorCondition Trigger(std::string name) { return If(std::move(name)); }
  static AnimatorCondition Greater(std::string name, float threshold) {
    return {AnimatorConditionMode::GREATER, std::move(name), threshold};
  }
  static AnimatorCondition Less(std::string name, float threshold) {
    return {AnimatorConditionMode::LESS, std::move(name), threshold};
  }
  static AnimatorCondition Equals(std::string name, int value) {
    return {AnimatorConditionMode::EQUALS, std::move(name), static_cast<float>(value)};
  }
  static AnimatorCondition NotEqual(std::string name, int value) {
    return {AnimatorConditionMode::NOT_EQUAL, std::move(name), static_cast<float>(value)};
  }
};

}  // namespace engine
