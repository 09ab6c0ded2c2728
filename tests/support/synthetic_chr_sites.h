#pragma once

// The pristine values of the character-script value sites (and the sites of
// PatchMultiSite2BE71 in other modules), at their sites in the synthetic
// master block.

#include <cstdint>
#include <span>

namespace sim {

void WriteSyntheticChrSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
