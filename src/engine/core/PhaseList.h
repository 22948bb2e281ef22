#pragma once
// The behaviours one phase of the frame calls, in run order: only the live, started ones, and only
// those whose class has something to do in the phase. A frame walks a few hundred of these instead of every
// behaviour of the scene, pooled and asleep ones included.

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

class PhaseList {
 public:
  PhaseList() { items_.reserve(256); }

  // Both keep a walk in progress exact: a behaviour that comes alive after the one being called
  // (in run order) is called later in the same walk, one that goes away is not called, and one
  // that leaves and comes back before the walk reaches it is called once.
  void Insert(Behaviour* behaviour);
  void Remove(Behaviour* behaviour);

  bool Empty() const { return items_.empty(); }

  // Calls each in order while the list may change under the walk.
  template <class Call>
  void Walk(Call call) {
    next_ = 0;
    while (next_ < items_.size()) {
      current_ = items_[next_++];
      call(current_);
    }
    current_ = nullptr;
  }

  // Execution order, then creation: the order of every phase.
  static bool RunsBefore(const Behaviour* a, const Behaviour* b);

 private:
  // Whether the walk has passed the behaviour's place in the order.
  bool Passed(const Behaviour* behaviour) const;

  std::vector<Behaviour*> items_;
  // While walking: the one being called, and the index after it, which is also the count of
  // behaviours at or before it in run order.
  Behaviour* current_ = nullptr;
  std::size_t next_ = 0;
};

}  // namespace engine
