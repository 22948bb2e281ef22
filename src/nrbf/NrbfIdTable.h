#pragma once
// Object ids of a stream mapped to positions: an open-addressing table whose growth is charged to a budget.

#include <cstdint>
#include <vector>

#include "nrbf/MemoryBudget.h"

class NrbfIdTable {
 public:
  static constexpr std::uint32_t MISSING = 0xffffffffu;

  // Adds id (never 0) at position; false when the id is there already.
  bool Add(std::int32_t id, std::uint32_t position, MemoryBudget& budget) {
    if (id == 0) return false;  // 0 marks a free slot: it can never be stored
    if ((count_ + 1) * 2 > slots_.size()) Grow(budget);
    Slot& slot = slots_[Find(id)];
    if (slot.id == id) return false;
    slot = {id, position};
    ++count_;
    return true;
  }

  // Room for count ids without growing, if the budget allows.
  void Reserve(std::size_t count, MemoryBudget& budget) {
    std::size_t size = slots_.empty() ? 64 : slots_.size();
    while (size < count * 2) size *= 2;
    if (size > slots_.size() && size * sizeof(Slot) <= budget.Left()) Rehash(size, budget);
  }

  std::uint32_t Get(std::int32_t id) const {
    if (id == 0 || slots_.empty()) return MISSING;
    const Slot& slot = slots_[Find(id)];
    return slot.id == id ? slot.position : MISSING;
  }

  bool Contains(std::int32_t id) const { return Get(id) != MISSING; }

 private:
  struct Slot {
    std::int32_t id = 0;  // 0: free
    std::uint32_t position = 0;
  };

  // The slot holding id, or the free slot where it would go.
  std::size_t Find(std::int32_t id) const {
    const std::size_t mask = slots_.size() - 1;
    // A 32-bit multiplicative hash: the product wraps in 32 bits before it picks the slot.
    const std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
    std::size_t i = hash & mask;
    while (slots_[i].id != 0 && slots_[i].id != id) i = (i + 1) & mask;
    return i;
  }

  void Grow(MemoryBudget& budget) { Rehash(slots_.empty() ? 64 : slots_.size() * 2, budget); }

  void Rehash(std::size_t size, MemoryBudget& budget) {
    budget.Charge(size, sizeof(Slot));
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.id != 0) slots_[Find(slot.id)] = slot;
    }
    budget.Refund(old.size() * sizeof(Slot));
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};
