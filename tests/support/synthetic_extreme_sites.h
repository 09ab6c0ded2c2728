#pragma once

// The game's bytes at the item-rule sites of the Extreme hacks that no patch
// member carries (plain byte writes, a script no-op run, the backpack's
// weapon-and-shield pairs), at their sites in the synthetic master block.

#include <cstdint>
#include <span>

#include "game/patches/patch_family.h"

namespace sim {

std::span<const game::PristineBytes> ExtremeItemSitesPristineBytes();

void WriteSyntheticExtremeSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
