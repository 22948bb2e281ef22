#pragma once
// A named state of an animator controller: the clip it plays, at what speed, and its ways out.

#include <deque>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

struct AnimatorState {
  std::string name;
  AnimationClipRef clip;  // none: an empty state of one second
  float speed = 1.f;
  std::string speedParameter;  // a float parameter that multiplies the speed; "" for none
  int speedParameterIndex = -1;
  std::deque<AnimatorTransition> transitions;  // tried in order; a deque keeps references valid

  float Length() const { return clip ? clip->Length() : 1.f; }
  bool Loops() const { return clip && clip->loop; }
};

}  // namespace engine
