#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, bool stepped)
    : keys_(std::move(keys)), stepped_(stepped) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Flat up to and at the first key, and after the last one (from the lowest float, not minus
  // infinity: a flat segment's slope times the time into it must stay 0). Keys at the same time leave an
  // empty segment, which no time falls in: past the first key the later one wins.
  constexpr float INF = std::numeric_limits<float>::infinity();
  const float first = keys_.empty() ? 0.f : keys_.front().value;
  segments_.reserve(keys_.size() + 1);  // one per key, and the stretch before the first
  segments_.push_back({std::numeric_limits<float>::lowest(),
                       keys_.empty() ? INF : std::nextafter(keys_.front().time, INF), first, 0.f});
  for (std::size_t i = 0; i + 1 < keys_.size(); ++i) {
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    const float span = b.time - a.time;
    const float slope = stepped_ || span <= 0.f ? 0.f : (b.value - a.value) / span;
    segments_.push_back({a.time, b.time, a.value, slope});
  }
  if (!keys_.empty()) segments_.push_back({keys_.back().time, INF, keys_.back().value, 0.f});
  // Keys at the first time: the first one holds at that time, the last one just after it.
  for (std::size_t i = 1; i < segments_.size() && keys_.size() > 1 && keys_[1].time == keys_[0].time; ++i) {
    CurveSegment& s = segments_[i];
    if (s.start != keys_[0].time) break;
    const float after = segments_[0].end;
    s.value += s.slope * (after - s.start);
    s.start = std::min(after, s.end);
  }
  for (const Keyframe& k : keys_) constant_ = constant_ && k.value == first;
}

float AnimationCurve::Evaluate(float time) const {
  int key = -1;
  return Evaluate(time, key);
}

int AnimationCurve::Find(const CurveSegment* segments, int count, float time) {
  // The first segment, else the last one starting at or before time.
  if (time < segments[0].end) return 0;
  auto next = std::upper_bound(segments + 1, segments + count, time,
                               [](float t, const CurveSegment& s) { return t < s.start; });
  return static_cast<int>(next - segments) - 1;
}

}  // namespace engine
