#pragma once
// Counts the heap allocations a piece of code makes (the test binary links HeapAllocations.cpp, which
// replaces operator new).

#include <functional>

int CountHeapAllocations(const std::function<void()>& fn);
