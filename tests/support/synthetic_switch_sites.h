#pragma once

// The stated pristine bytes of the switch, fill and special patch sites, at
// their sites in the synthetic master block.

#include <cstdint>
#include <span>

namespace sim {

void WriteSyntheticSwitchSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
