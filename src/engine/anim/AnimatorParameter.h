#pragma once
// A named input of an animator controller with its type and starting value.

#include <string>

namespace engine {

enum class AnimatorParameterType { FLOAT, INT, BOOL, TRIGGER };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::FLOAT;
  float defaultValue = 0.f;  // bools and triggers: 0 or 1; ints: a whole number
};

const char* AnimatorParameterTypeName(AnimatorParameterType type);

}  // namespace engine
