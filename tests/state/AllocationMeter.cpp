/*
 * Replaces the global operator new and delete so that, while PeakHeapBytes runs its function, the
 * usable size of each block goes into a shared count whose highest value is kept. The counters are
 * global, so measurements must not overlap, and other threads' allocations count too.
 */
#include "AllocationMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> metering{false};
std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void* Allocate(std::size_t size) {
  // malloc may return null for size 0, which would look like a full heap.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  if (metering.load(std::memory_order_relaxed)) {
    const long long now = inUse += static_cast<long long>(malloc_usable_size(block));
    long long seen = peak.load();
    // A failed exchange reloads seen, so the loop ends once a peak at least as high is stored.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
  }
  return block;
}

void Free(void* block) {
  if (block == nullptr) return;
  // The size must be read before the block is freed. Blocks older than the measurement can take
  // the count below zero.
  if (metering.load(std::memory_order_relaxed)) inUse -= static_cast<long long>(malloc_usable_size(block));
  std::free(block);
}

}  // namespace

std::size_t PeakHeapBytes(const std::function<void()>& fn) {
  inUse = 0;
  peak = 0;
  metering = true;
  fn();
  metering = false;
  return static_cast<std::size_t>(peak.load());
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
