#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

double Scheduler::Now() const { return time_.time; }

void Scheduler::Step() {
  const double now = Now();
  due_.clear();
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].due <= now + 1e-9) {
      due_.push_back(entries_[i]);
    } else {
      entries_[out++] = entries_[i];
    }
  }
  entries_.resize(out);
  std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  // Operations scheduled while these run go into entries_ and wait for the next step.
  for (std::size_t i = 0; i < due_.size(); ++i) {
    const Entry e = due_[i];
    e.call(e.target, e.method);
  }
  due_.clear();
}

void Scheduler::MoveTo(const Behaviour* owner, Scheduler& other) {
  std::erase_if(entries_, [&](const Entry& e) {
    if (e.target != owner) return false;
    other.entries_.push_back(e);
    return true;
  });
}

void Scheduler::Drop(const Behaviour* owner) {
  std::erase_if(entries_, [owner](const Entry& e) { return e.target == owner; });
}

}  // namespace engine
