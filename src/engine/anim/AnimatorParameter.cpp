/*
 * Gives the word for a parameter type that error messages show; a value outside the enum gives
 * "?".
 */
#include "engine/anim/AnimatorParameter.h"

namespace engine {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::FLOAT:
      return "float";
    case AnimatorParameterType::INT:
      return "int";
    case AnimatorParameterType::BOOL:
      return "bool";
    case AnimatorParameterType::TRIGGER:
      return "trigger";
  }
  return "?";
}

}  // namespace engine
