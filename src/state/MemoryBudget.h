#pragma once
// The bytes that reading one stream may still allocate, so no input can ask for more than it justifies.

#include <cstddef>

#include "state/NrbfError.h"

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

  std::size_t Left() const { return left_; }

 private:
  std::size_t left_;
};
