#pragma once
// Counts heap allocations of the whole benchmark program: the C allocator (malloc, calloc, realloc and
// the aligned forms, which SDL, Box2D and the other libraries use) and global operator new are
// replaced, each allocation counted once.

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
