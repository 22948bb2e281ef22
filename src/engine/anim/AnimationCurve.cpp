#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, bool stepped)
    : keys_(std::move(keys)), stepped_(stepped) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  int key = -1;
  return Evaluate(time, key);
}

int AnimationCurve::Find(float time) const {
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(next - keys_.begin()) - 1;
}

float AnimationCurve::Evaluate(float time, int& key) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Keys i and i + 1 bracket time: keys[i].time <= time < keys[i + 1].time. Try the remembered
  // pair, then the one after it, and search only when time jumped.
  const int last = static_cast<int>(keys_.size()) - 1;
  auto brackets = [this, time, last](int i) {
    return i >= 0 && i < last && keys_[static_cast<std::size_t>(i)].time <= time &&
           time < keys_[static_cast<std::size_t>(i) + 1].time;
  };
  int i = key;
  if (!brackets(i) && !brackets(++i)) i = Find(time);
  key = i;
  const Keyframe& a = keys_[static_cast<std::size_t>(i)];
  const Keyframe& b = keys_[static_cast<std::size_t>(i) + 1];
  if (stepped_) return a.value;
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
