#pragma once

// The game's values at sites of the Extreme hacks' patches that the other
// site tables leave out, at their sites in the synthetic master block: the
// item rules' plain byte writes, script no-op run and backpack pairs, single
// operands of the MAIN, CHR and TRAP scripts, and the three messages the
// attack patches replace (stand-in texts of the game's byte lengths, each
// followed by its NUL).

#include <cstdint>
#include <span>

#include "game/patches/patch_family.h"

namespace sim {

// The bytes, as the game holds them.
std::span<const game::PristineBytes> ExtremeSitesPristineBytes();

void WriteSyntheticExtremeSites(std::span<std::uint8_t> masterBlock);

}  // namespace sim
