#pragma once

// The pristine values of the main, game-sequence and map patch sites, at
// their sites in the synthetic master block.

#include <cstdint>
#include <span>

namespace sim {

void WriteSyntheticMainSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
