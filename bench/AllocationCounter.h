#pragma once
// Counts heap allocations of the whole benchmark program (global operator new is replaced).

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
