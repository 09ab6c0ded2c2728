#pragma once

// The allocations of the benchmarks' program so far (operator new replaced
// in allocation_count.cpp), to tell those of one step by difference.

#include <cstdint>

namespace bench {

struct Allocations {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    Allocations operator-(const Allocations& earlier) const {
        return {count - earlier.count, bytes - earlier.bytes};
    }
};

Allocations AllocationsNow();

}  // namespace bench
