#pragma once

// The game's values at sites of the Extreme hacks' floor-start and attack
// patches that the other site tables leave out, at their sites in the
// synthetic master block: single operands of the MAIN, CHR and TRAP scripts,
// and the three messages the attack patches replace (stand-in texts of the
// game's byte lengths, each followed by its NUL).

#include <cstdint>
#include <span>

#include "game/patches/patch_family.h"

namespace sim {

// The operands, as the game holds them.
std::span<const game::PristineBytes> ExtremePatchSiteBytes();

void WriteSyntheticExtremePatchSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
