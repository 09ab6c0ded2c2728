#pragma once

// The script commands that ask for a seal's count, at every listed site of
// the synthetic master block, in their pristine form: the variable 0x0180,
// the call, and the seal id as the last byte.

#include <cstdint>
#include <span>

namespace sim {

// Writes them into the master block of the synthetic resource.
void WriteSyntheticSealSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
