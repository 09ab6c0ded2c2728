#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of the benchmark program; nothing else changes.
namespace {

std::atomic<std::uint64_t> allocationCount = 0;
std::atomic<std::uint64_t> allocatedBytes = 0;

}  // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// GCC takes the free of a replaced operator delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace bench {

Allocations AllocationsNow() {
    return {allocationCount.load(std::memory_order_relaxed), allocatedBytes.load(std::memory_order_relaxed)};
}

}  // namespace bench
