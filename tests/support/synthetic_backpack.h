#pragma once

// The backpack script's seal bonus bytes in the synthetic master block, at
// their pristine values.

#include <cstdint>
#include <vector>

namespace sim {

// Writes them into the bytes of the synthetic resource.
void WriteSyntheticBackpack(std::vector<std::uint8_t>& resource);

}  // namespace sim
