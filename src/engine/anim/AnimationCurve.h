#pragma once
// One animated number over time: keys joined by straight lines, or held until the next key.

#include <vector>

namespace engine {

// A value at a time of a curve.
struct Keyframe {
  float time = 0.f;  // seconds from the start of the clip
  float value = 0.f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time. A stepped curve holds each key's value until the next key.
  explicit AnimationCurve(std::vector<Keyframe> keys, bool stepped = false);

  // Before the first key the first value, after the last key the last value.
  float Evaluate(float time) const;
  // The same, starting the search at key, where the previous call left it: when time moves forward
  // the key is found at once. Any key gives the same value.
  float Evaluate(float time, int& key) const;
  // Time of the last key.
  float Duration() const { return keys_.empty() ? 0.f : keys_.back().time; }
  bool Empty() const { return keys_.empty(); }
  bool Stepped() const { return stepped_; }
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  // The last key at or before time, for a time strictly between the first and the last key.
  int Find(float time) const;

  std::vector<Keyframe> keys_;
  bool stepped_ = false;
};

}  // namespace engine
