#include "engine/core/PhaseList.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"

namespace engine {
bool PhaseList::RunsBefore(const Behaviour* a, const Behaviour* b) {
  const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
  return oa != ob ? oa < ob : a->Id() < b->Id();
}

PhaseList::Entry PhaseList::EntryOf(Behaviour* behaviour, PhaseRunner runner) {
  return Entry{behaviour, runner, behaviour->Id(), behaviour->ExecutionOrder()};
}

void PhaseList::Insert(Behaviour* behaviour, PhaseRunner runner) {
  const Entry entry = EntryOf(behaviour, runner);
  if (walking_) {
    // Placed when the call returns, where the walk knows its place; the runner stops at once.
    arrivals_.push_back(entry);
    running_ = nullptr;
    return;
  }
  items_.insert(std::upper_bound(items_.begin(), items_.end(), entry, EntryRunsBefore), entry);
}

void PhaseList::Remove(Behaviour* behaviour) {
  if (walking_) {
    const auto came = std::find_if(arrivals_.begin(), arrivals_.end(),
                                   [behaviour](const Entry& e) { return e.behaviour == behaviour; });
    if (came != arrivals_.end()) {
      arrivals_.erase(came);
      return;
    }
  }
  const Entry key = EntryOf(behaviour, nullptr);
  // One that left and came back during a walk has two entries of one place: the one that left first.
  for (auto at = std::lower_bound(items_.begin(), items_.end(), key, EntryRunsBefore);
       at != items_.end() && !EntryRunsBefore(key, *at); ++at) {
    if (at->behaviour != behaviour || at->run == &SkipRemoved) continue;
    if (walking_) {
      // The walk's places stay as they are: the entry is passed over and goes once the walk ends.
      at->run = &SkipRemoved;
      removedDuringWalk_ = true;
    } else {
      items_.erase(at);
    }
    return;
  }
}

void PhaseList::Walk() {
  assert(!walking_ && "a phase does not walk itself again from inside");
  walking_ = true;
  std::size_t at = 0;
  while (at + 1 < items_.size()) {
    running_ = items_[at].run;
    at = running_(*this, at);
    if (!arrivals_.empty()) at = TakeArrivals(at);
  }
  walking_ = false;
  running_ = nullptr;
  if (removedDuringWalk_) {
    removedDuringWalk_ = false;
    std::erase_if(items_, [](const Entry& e) { return e.run == &SkipRemoved; });
  }
}

std::size_t PhaseList::TakeArrivals(std::size_t at) {
  // They came during the call of the entry before `at`: one that runs after it is called later in
  // this walk, one that runs before it (or is it, back again) waits for the next walk.
  for (const Entry& entry : arrivals_) {
    const bool passed = at > 0 && !EntryRunsBefore(items_[at - 1], entry);
    items_.insert(std::upper_bound(items_.begin(), items_.end(), entry, EntryRunsBefore), entry);
    if (passed) ++at;
  }
  arrivals_.clear();
  return at;
}

}  // namespace engine
