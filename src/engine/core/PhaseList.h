#pragma once
// The behaviours one phase of the frame calls, in run order: only the live, started ones, and only
// those whose class has something to do in the phase. A frame walks a few hundred of these instead of every
// behaviour of the scene, pooled and asleep ones included.
//
// Each entry carries its class's runner for the phase: a function made for that class (see PhaseRunnersOf)
// that calls the method directly, without the virtual dispatch, and goes on through the entries after it
// that are of the same class. A walk of many behaviours of one class (a crowd's walkers, a pile of crates)
// is then one tight loop, and the walk's place lives in that loop's registers, not in the list.

#include <climits>
#include <cstddef>
#include <vector>

#include "engine/core/FramePhases.h"

namespace engine {

class Behaviour;
class PhaseList;

// Calls the behaviour at `at` and then those after it of the same class while the list stays as it was;
// returns the place of the first one it did not call.
using PhaseRunner = std::size_t (*)(PhaseList& list, std::size_t at);

// A class's runners for the three phases; null for a phase the class has no work in.
struct PhaseRunners {
  PhaseRunner fixedUpdate = nullptr;
  PhaseRunner update = nullptr;
  PhaseRunner lateUpdate = nullptr;
};

class PhaseList {
 public:
  PhaseList() {
    items_.reserve(256);
    items_.push_back(END);
    arrivals_.reserve(16);
  }

  // Both keep a walk in progress exact: a behaviour that comes alive after the one being called
  // (in run order) is called later in the same walk, one that goes away is not called, and one
  // that leaves and comes back before the walk reaches it is called once.
  void Insert(Behaviour* behaviour, PhaseRunner runner);
  void Remove(Behaviour* behaviour);

  bool Empty() const { return items_.size() == 1; }

  // Calls each in order while the list may change under the walk.
  void Walk();

  // Execution order, then creation: the order of every phase.
  static bool RunsBefore(const Behaviour* a, const Behaviour* b);

  // The runner of class T (the behaviour's own class, as added) for one phase.
  template <class T, unsigned char PHASE>
  static std::size_t Run(PhaseList& list, std::size_t at);

 private:
  struct Entry {
    Behaviour* behaviour;
    PhaseRunner run;
    // The run order, kept with the entry so a search never asks a behaviour that left meanwhile.
    long long id;
    int order;
  };
  static bool EntryRunsBefore(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.id < b.id;
  }
  static Entry EntryOf(Behaviour* behaviour, PhaseRunner runner);
  // What an entry that left during a walk runs until the walk ends and the list closes up.
  static std::size_t SkipRemoved(PhaseList& /*list*/, std::size_t at) { return at + 1; }
  // The last entry, always there: it runs after every other, so a search never passes it, and a
  // runner stops at it as at any other class.
  static std::size_t EndOfList(PhaseList& /*list*/, std::size_t at) { return at; }
  static constexpr Entry END{nullptr, &EndOfList, LLONG_MAX, INT_MAX};
  // Places the behaviours that came during the call before `at`; returns where the walk goes on.
  std::size_t TakeArrivals(std::size_t at);

  std::vector<Entry> items_;
  // While walking: the runner of the class being called (null once one came, so that runner stops),
  // those that came during the current call (placed once it returns), and whether an entry left.
  PhaseRunner running_ = nullptr;
  std::vector<Entry> arrivals_;
  bool walking_ = false;
  bool removedDuringWalk_ = false;
};

template <class T, unsigned char PHASE>
std::size_t PhaseList::Run(PhaseList& list, std::size_t at) {
  // The entries stay in place while the walk runs: those that come wait aside.
  const Entry* const items = list.items_.data();
  const Entry* entry = items + at;
  do {
    // T is the behaviour's own class, so the call needs no dispatch.
    T* behaviour = static_cast<T*>(entry->behaviour);
    if constexpr (PHASE == FramePhase::FIXED_UPDATE) {
      behaviour->T::FixedUpdate();
    } else if constexpr (PHASE == FramePhase::UPDATE) {
      behaviour->T::Update();
    } else {
      behaviour->T::LateUpdate();
    }
    ++entry;
    // Stops at another class, at one that left (it runs SkipRemoved now), at the end, and once one
    // came (running_ is null then).
  } while (entry->run == list.running_);
  return static_cast<std::size_t>(entry - items);
}

template <class T>
constexpr PhaseRunners PhaseRunnersOf() {
  constexpr unsigned char PHASES = PhasesOf<T>();
  PhaseRunners runners;
  if constexpr ((PHASES & FramePhase::FIXED_UPDATE) != 0)
    runners.fixedUpdate = &PhaseList::Run<T, FramePhase::FIXED_UPDATE>;
  if constexpr ((PHASES & FramePhase::UPDATE) != 0) runners.update = &PhaseList::Run<T, FramePhase::UPDATE>;
  if constexpr ((PHASES & FramePhase::LATE_UPDATE) != 0)
    runners.lateUpdate = &PhaseList::Run<T, FramePhase::LATE_UPDATE>;
  return runners;
}

// One table per class, shared by all its behaviours.
template <class T>
inline constexpr PhaseRunners PHASE_RUNNERS_OF = PhaseRunnersOf<T>();

}  // namespace engine
