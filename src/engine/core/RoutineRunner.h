#pragma once
// Runs the routines of one scene: resumes each when what it waits for has come.

#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct Time;

class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine up to its first wait, then keeps it until it ends or its owner stops it.
  void Start(Behaviour* owner, Routine routine);
  // Stops every routine of the owner (its object was deactivated, or it asked to).
  void StopAll(const Behaviour* owner);
  // Resumes the routines whose wait is over.
  void Step() {
    if (!entries_.empty()) ResumeDue();
  }
  // Moves the routines of an owner to another runner (objects that survive scene loads).
  void MoveTo(const Behaviour* owner, RoutineRunner& other);

  const Time& GetTime() const { return time_; }
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Behaviour* owner;
    Routine::Handle handle;
    bool stopped;
  };
  bool Due(const Entry& e) const;
  void ResumeDue();
  void Resume(std::size_t index);
  void Sweep();

  const Time& time_;
  std::vector<Entry> entries_;
  int running_ = 0;
};

}  // namespace engine
