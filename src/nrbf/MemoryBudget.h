#pragma once
// The bytes that reading one stream may still allocate, so no input can ask for more than it justifies.

#include <cstddef>
#include <vector>

#include "nrbf/NrbfError.h"

class MemoryBudget {
 public:
  explicit MemoryBudget(std::size_t bytes) : left_(bytes) {}

  // Takes count * size bytes, or throws before anything is allocated.
  void Charge(std::size_t count, std::size_t size = 1) {
    if (size != 0 && count > left_ / size) {
      throw NrbfError("the stream asks for more memory than its size justifies");
    }
    left_ -= count * size;
  }
  // Gives back what was charged for memory that has been freed.
  void Refund(std::size_t bytes) { left_ += bytes; }

  // Makes room for extra more elements, charging the vector's real new capacity and, once the old buffer is
  // gone, refunding it.
  template <typename T>
  void Reserve(std::vector<T>& vector, std::size_t extra) {
    if (extra <= vector.capacity() - vector.size()) return;
    const std::size_t old = vector.capacity();
    const std::size_t wanted = vector.size() + extra;
    std::size_t capacity = old * 2 > wanted ? old * 2 : wanted;
    if (capacity > left_ / sizeof(T)) capacity = wanted;  // doubling would not fit: just what is needed
    Charge(capacity, sizeof(T));
    vector.reserve(capacity);
    Refund(old * sizeof(T));
  }

  std::size_t Left() const { return left_; }

 private:
  std::size_t left_;
};
