#pragma once

// The script tests of bracelet kinds at every listed site of the synthetic
// master block, in their pristine form; each test has its own result
// variable, so a patch that loses it shows.

#include <cstdint>
#include <span>

namespace sim {

// Writes them into the master block of the synthetic resource.
void WriteSyntheticBraceletSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
