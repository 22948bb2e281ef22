/*
 * Builds clips out of keys. The typed Add methods split their values into one number per channel
 * and go through AddCurve, which stores the curve and brings the cached length up to date. They
 * return the clip, so calls can be chained. Events are kept apart from the curves and have no part
 * in the length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float MINIMUM_LENGTH = 1.f / 60.f;

// Takes one number out of each key's value and keeps the times, so channels split from one key
// list share their key times.
template <class T, class F>
std::vector<Keyframe> Channel(const std::vector<TimedValue<T>>& keys, F pick) {
  std::vector<Keyframe> out;
  out.reserve(keys.size());
  for (const auto& k : keys) out.push_back({k.time, pick(k.value)});
  return out;
}

}  // namespace

bool IsFlagProperty(AnimatedProperty property) {
  return property == AnimatedProperty::ACTIVE || property == AnimatedProperty::SPRITE_ENABLED ||
         property == AnimatedProperty::COLLIDER_ENABLED;
}

AnimationClip::AnimationClip(std::string clipName, bool looping) : name(std::move(clipName)), loop(looping) {
  UpdateLength();
}

void AnimationClip::SetLength(float seconds) {
  length_ = seconds;
  UpdateLength();
}

// A length of 0 or more from SetLength wins over the keys, and a negative one hands the choice
// back to them. Curves ending at 0.5 and 0.8 s give 0.8. Either way the result is at least 1/60 s,
// so a clip without keys still has a length above zero.
void AnimationClip::UpdateLength() {
  if (length_ >= 0.f) {
    seconds_ = std::max(length_, MINIMUM_LENGTH);
    return;
  }
  float longest = 0.f;
  for (const CurveBinding& c : curves_) longest = std::max(longest, c.curve.Duration());
  seconds_ = std::max(longest, MINIMUM_LENGTH);
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe> keys) {
  // Flag properties get a stepped curve: a flag keyed 0 at 0 s and 1 at 1 s is still 0 at 0.5 s,
  // not 0.5.
  curves_.push_back({std::move(path), property, AnimationCurve(std::move(keys), IsFlagProperty(property))});
  UpdateLength();
  return *this;
}

AnimationClip& AnimationClip::AddPosition(const std::string& path,
                                          const std::vector<TimedValue<Vector2>>& keys) {
  AddCurve(path, AnimatedProperty::POSITION_X, Channel(keys, [](Vector2 v) { return v.x; }));
  return AddCurve(path, AnimatedProperty::POSITION_Y, Channel(keys, [](Vector2 v) { return v.y; }));
}

AnimationClip& AnimationClip::AddRotation(const std::string& path,
                                          const std::vector<TimedValue<float>>& keys) {
  return AddCurve(path, AnimatedProperty::ROTATION_Z, Channel(keys, [](float v) { return v; }));
}

AnimationClip& AnimationClip::AddScale(const std::string& path,
                                       const std::vector<TimedValue<Vector2>>& keys) {
  AddCurve(path, AnimatedProperty::SCALE_X, Channel(keys, [](Vector2 v) { return v.x; }));
  return AddCurve(path, AnimatedProperty::SCALE_Y, Channel(keys, [](Vector2 v) { return v.y; }));
}

AnimationClip& AnimationClip::AddColor(const std::string& path, const std::vector<TimedValue<Color>>& keys) {
  AddCurve(path, AnimatedProperty::COLOR_R, Channel(keys, [](Color c) { return c.r; }));
  AddCurve(path, AnimatedProperty::COLOR_G, Channel(keys, [](Color c) { return c.g; }));
  AddCurve(path, AnimatedProperty::COLOR_B, Channel(keys, [](Color c) { return c.b; }));
  return AddCurve(path, AnimatedProperty::COLOR_A, Channel(keys, [](Color c) { return c.a; }));
}

AnimationClip& AnimationClip::AddFlag(const std::string& path, AnimatedProperty property,
                                      const std::vector<TimedValue<bool>>& keys) {
  return AddCurve(path, property, Channel(keys, [](bool on) { return on ? 1.f : 0.f; }));
}

AnimationClip& AnimationClip::AddActive(const std::string& path, const std::vector<TimedValue<bool>>& keys) {
  return AddFlag(path, AnimatedProperty::ACTIVE, keys);
}

AnimationClip& AnimationClip::AddSpriteEnabled(const std::string& path,
                                               const std::vector<TimedValue<bool>>& keys) {
  return AddFlag(path, AnimatedProperty::SPRITE_ENABLED, keys);
}

AnimationClip& AnimationClip::AddColliderEnabled(const std::string& path,
                                                 const std::vector<TimedValue<bool>>& keys) {
  return AddFlag(path, AnimatedProperty::COLLIDER_ENABLED, keys);
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string eventName) {
  events_.push_back({normalizedTime, std::move(eventName)});
  // Stable, so events at the same time stay in the order they were added, which is also the order
  // in which the animator calls their handlers.
  std::stable_sort(events_.begin(), events_.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
    return a.normalizedTime < b.normalizedTime;
  });
  return *this;
}

}  // namespace engine
