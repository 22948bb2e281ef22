/*
 * Runs coroutines step by step and supplies the memory for their frames. RoutineRunner::Start
 * takes a routine over and runs it to its first wait; co_await stores that wait in the promise,
 * and ResumeDue later resumes the entries whose wait is over. Finished and stopped entries are
 * marked first, and Sweep then destroys their frames. The free lists are shared and have no lock,
 * so frames must be made and destroyed on one thread.
 */
#include "engine/core/Routine.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Free lists of coroutine frames in 64-byte size classes up to 1 KiB; larger frames use the heap.
constexpr std::size_t CLASS_SIZE = 64;
constexpr std::size_t CLASS_COUNT = 16;
// Lies inside the freed block itself, so the lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};
std::array<FreeNode*, CLASS_COUNT> g_freeLists{};

// Rounds up to a class: 64 bytes gives 0, 65 gives 1, 1024 gives 15, and 1025 gives 16, which is
// past the lists.
std::size_t ClassOf(std::size_t size) { return (size + CLASS_SIZE - 1) / CLASS_SIZE - 1; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= CLASS_COUNT) return ::operator new(size);
  if (FreeNode* node = g_freeLists[c]) {
    g_freeLists[c] = node->next;
    return node;
  }
  // Takes the full class size, since a larger frame of the same class may reuse the block later.
  return ::operator new((c + 1) * CLASS_SIZE);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= CLASS_COUNT) {
    ::operator delete(p);
    return;
  }
  auto* node = static_cast<FreeNode*>(p);
  node->next = g_freeLists[c];
  g_freeLists[c] = node;
}

// The exception ends here: the coroutine goes on to its final suspend, so Resume finds it done and
// marks it for removal.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Default().Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Default().Error("Routine failed");
  }
}

namespace Wait {

void Awaiter::await_suspend(Routine::Handle h) {
  auto& promise = h.promise();
  promise.wait = std::move(state);
  const Time& time = promise.runner->GetTime();
  switch (promise.wait.kind) {
    case WaitState::Kind::SECONDS:
      // Turns a duration into a point in time: Seconds(2.8f) awaited at time 10 is due at about
      // 12.8.
      promise.wait.until += time.time;
      break;
    case WaitState::Kind::REALTIME_SECONDS:
      promise.wait.until += time.realtimeSinceStartup;
      break;
    case WaitState::Kind::FRAMES:
      promise.wait.frame += time.frameCount;
      break;
    default:
      break;
  }
}

Awaiter Seconds(float seconds) { return {{WaitState::Kind::SECONDS, static_cast<double>(seconds), 0, {}}}; }
Awaiter RealtimeSeconds(float seconds) {
  return {{WaitState::Kind::REALTIME_SECONDS, static_cast<double>(seconds), 0, {}}};
}
Awaiter NextFrame() { return {{WaitState::Kind::FRAMES, 0.0, 1, {}}}; }
Awaiter Until(std::function<bool()> predicate) {
  return {{WaitState::Kind::UNTIL, 0.0, 0, std::move(predicate)}};
}

}  // namespace Wait

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_) e.handle.destroy();
}

void RoutineRunner::Start(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  // Must be set before the first resume, because await_suspend reads the clock through it.
  h.promise().runner = this;
  entries_.push_back({owner, h, false});
  Resume(entries_.size() - 1);
  if (running_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Behaviour* owner) {
  for (auto& e : entries_) {
    // Only marked here, as the caller may be one of these routines and its frame must last until
    // it suspends.
    if (e.owner == owner) e.stopped = true;
  }
  if (running_ == 0) Sweep();
}

bool RoutineRunner::Due(const Entry& e) const {
  const WaitState& w = e.handle.promise().wait;
  switch (w.kind) {
    case WaitState::Kind::NONE:
      return true;
    case WaitState::Kind::SECONDS:
      return time_.time >= w.until - 1e-9;
    case WaitState::Kind::REALTIME_SECONDS:
      return time_.realtimeSinceStartup >= w.until - 1e-9;
    case WaitState::Kind::FRAMES:
      return time_.frameCount >= w.frame;
    case WaitState::Kind::UNTIL:
      // An empty predicate counts as met, so its routine does not wait forever.
      return !w.predicate || w.predicate();
  }
  return true;
}

void RoutineRunner::Resume(std::size_t index) {
  ++running_;
  // The handle is copied because the routine may start others, and that can reallocate entries_.
  Routine::Handle h = entries_[index].handle;
  h.promise().wait = {};
  h.resume();
  --running_;
  if (h.done()) entries_[index].stopped = true;
}

void RoutineRunner::ResumeDue() {
  // Routines started during this step wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].stopped && Due(entries_[i])) Resume(i);
  }
  Sweep();
}

void RoutineRunner::Sweep() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stopped) {
      entries_[i].handle.destroy();
    } else {
      // Closes the gaps while keeping the start order, which is also the order of resuming.
      entries_[out++] = entries_[i];
    }
  }
  entries_.resize(out);
}

void RoutineRunner::MoveTo(const Behaviour* owner, RoutineRunner& other) {
  for (auto& e : entries_) {
    if (e.owner == owner && !e.stopped) {
      e.handle.promise().runner = &other;
      other.entries_.push_back(e);
      e.stopped = true;
      // Emptied so that the erase below drops the entry without destroying a frame the other
      // runner now holds.
      e.handle = Routine::Handle{};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
