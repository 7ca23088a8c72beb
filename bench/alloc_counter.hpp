#pragma once
#include <cstdint>

// Heap allocations made by this process since start (operator new is replaced in the benchmarks).
std::uint64_t AllocationCount();
