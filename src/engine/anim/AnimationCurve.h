#pragma once
// One animated number over time: keys joined by straight lines, or held until the next key.

#include <vector>

namespace engine {

// A value at a time of a curve.
struct Keyframe {
  float time = 0.f;  // seconds from the start of the clip
  float value = 0.f;
};

// The stretch of a curve from one key to the next: value + slope * (time - start) for start <= time
// < end. Worked out once when the curve is built, so evaluating divides nothing.
struct CurveSegment {
  float start;
  float end;
  float value;
  float slope;
};

class AnimationCurve {
 public:
  AnimationCurve() : AnimationCurve(std::vector<Keyframe>{}) {}
  // Keys are sorted by time. A stepped curve holds each key's value until the next key.
  explicit AnimationCurve(std::vector<Keyframe> keys, bool stepped = false);

  // Before the first key the first value, after the last key the last value; time is finite.
  float Evaluate(float time) const;
  // The same, starting the search at key, where the previous call left it: when time moves forward
  // the key is found at once. Any key gives the same value.
  float Evaluate(float time, int& key) const { return Evaluate(segments_.data(), Count(), time, key); }
  // Evaluates segments as a curve's Segments() without the curve at hand.
  static float Evaluate(const CurveSegment* segments, int count, float time, int& key) {
    // Try the remembered segment, then the one after it, and search only when time jumped.
    auto brackets = [segments, count, time](int i) {
      return i >= 0 && i < count && segments[i].start <= time && time < segments[i].end;
    };
    int i = key;
    if (!brackets(i) && !brackets(++i)) i = Find(segments, count, time);
    key = i;
    const CurveSegment& s = segments[i];
    return s.value + s.slope * (time - s.start);
  }
  // Time of the last key.
  float Duration() const { return keys_.empty() ? 0.f : keys_.back().time; }
  bool Empty() const { return keys_.empty(); }
  bool Stepped() const { return stepped_; }
  // Every key has the same value (or there is none).
  bool Constant() const { return constant_; }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  // From before the first key to after the last, end to end: never empty.
  const std::vector<CurveSegment>& Segments() const { return segments_; }

 private:
  int Count() const { return static_cast<int>(segments_.size()); }
  // The segment that holds time.
  static int Find(const CurveSegment* segments, int count, float time);

  std::vector<Keyframe> keys_;
  std::vector<CurveSegment> segments_;
  bool stepped_ = false;
  bool constant_ = true;
};

}  // namespace engine
