#include "engine/core/PhaseList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {
bool PhaseList::RunsBefore(const Behaviour* a, const Behaviour* b) {
  const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
  return oa != ob ? oa < ob : a->Id() < b->Id();
}

bool PhaseList::Passed(const Behaviour* behaviour) const {
  return current_ && !RunsBefore(current_, behaviour);
}

void PhaseList::Insert(Behaviour* behaviour) {
  items_.insert(std::upper_bound(items_.begin(), items_.end(), behaviour, RunsBefore), behaviour);
  if (Passed(behaviour)) ++next_;
}

void PhaseList::Remove(Behaviour* behaviour) {
  auto at = std::lower_bound(items_.begin(), items_.end(), behaviour, RunsBefore);
  if (at == items_.end() || *at != behaviour) return;
  if (Passed(behaviour)) --next_;
  items_.erase(at);
}

}  // namespace engine
