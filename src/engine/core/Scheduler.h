#pragma once
// Operations of behaviours scheduled by name after a delay in game time. Never cancelled; a second
// schedule of the same operation runs on its own; dropped with their scene.

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

class Behaviour;
struct Time;

class Scheduler {
 public:
  // Room for a busy scene's operations up front: scheduling in play does not allocate.
  static constexpr std::size_t CAPACITY = 256;

  explicit Scheduler(const Time& time) : time_(time) {
    entries_.reserve(CAPACITY);
    due_.reserve(CAPACITY);
  }

  template <class T>
  void Schedule(T* target, void (T::*method)(), float delay, const char* name) {
    Entry e;
    e.target = target;
    e.due = Now() + static_cast<double>(delay);
    e.sequence = nextSequence_++;
    e.name = name;
    static_assert(sizeof(method) <= sizeof(e.method));
    std::memcpy(e.method, &method, sizeof(method));
    e.call = [](Behaviour* b, const unsigned char* m) {
      void (T::*fn)();
      std::memcpy(&fn, m, sizeof(fn));
      (static_cast<T*>(b)->*fn)();
    };
    Push(e);
  }

  // Runs every operation that is due, earliest first.
  void Step() {
    if (!entries_.empty()) RunDue();
  }
  // Hands the operations of an owner to another scheduler (objects that survive scene loads).
  void MoveTo(const Behaviour* owner, Scheduler& other);
  // Forgets the operations of an owner that is going away.
  void Drop(const Behaviour* owner);
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Behaviour* target = nullptr;
    double due = 0.0;
    std::uint64_t sequence = 0;
    const char* name = "";
    unsigned char method[2 * sizeof(void*)] = {};
    void (*call)(Behaviour*, const unsigned char*) = nullptr;
  };
  double Now() const;
  void RunDue();
  // entries_ is a heap with the earliest operation on top: a frame with nothing due looks at one.
  static bool Later(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
  }
  void Push(const Entry& e);

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Entry> due_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
