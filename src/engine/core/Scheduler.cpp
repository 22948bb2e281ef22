#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

double Scheduler::Now() const { return time_.time; }

void Scheduler::Push(const Entry& e) {
  entries_.push_back(e);
  std::push_heap(entries_.begin(), entries_.end(), Later);
}

void Scheduler::RunDue() {
  const double now = Now();
  due_.clear();
  // Taken off the heap earliest first: the order they run in.
  while (!entries_.empty() && entries_.front().due <= now + 1e-9) {
    std::pop_heap(entries_.begin(), entries_.end(), Later);
    due_.push_back(entries_.back());
    entries_.pop_back();
  }
  // Operations scheduled while these run go into entries_ and wait for the next step.
  for (std::size_t i = 0; i < due_.size(); ++i) {
    const Entry e = due_[i];
    e.call(e.target, e.method);
  }
  due_.clear();
}

void Scheduler::MoveTo(const Behaviour* owner, Scheduler& other) {
  const bool moved = std::erase_if(entries_, [&](const Entry& e) {
                       if (e.target != owner) return false;
                       other.Push(e);
                       return true;
                     }) > 0;
  if (moved) std::make_heap(entries_.begin(), entries_.end(), Later);
}

void Scheduler::Drop(const Behaviour* owner) {
  if (std::erase_if(entries_, [owner](const Entry& e) { return e.target == owner; }) > 0) {
    std::make_heap(entries_.begin(), entries_.end(), Later);
  }
}

}  // namespace engine
