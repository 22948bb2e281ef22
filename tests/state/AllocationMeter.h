#pragma once
// Measures the peak of heap bytes in use while a piece of code runs (the test binary replaces operator new).

#include <cstddef>
#include <functional>

// The most heap bytes that fn had in use at once beyond what was in use before it.
std::size_t PeakHeapBytes(const std::function<void()>& fn);
