#pragma once

// The pristine values of the item, item-data and menu patch sites in the
// synthetic master block (a registered table of pristine sites): the value
// members' sites, the branches of variable 0x4803 in their pristine forms,
// the scaled operands, and the short names of item kinds 191-254.
//
// The short names have the game's places for kinds 191 (0x6A32B, 4 bytes),
// 192 (0x6A330, 6), 193 (0x6A337, 6) and 230 (0x6A43A, 10); the last one's
// NUL is at 0x6A50C.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/patches/item_module_patches.h"

namespace sim {

// The known bytes of a branch's pristine form, by their place from the site
// (a range site's displacements are not known).
std::vector<std::pair<std::size_t, std::uint8_t>> PristineBranchBytes(const game::BranchMember& row);

// Byte length of each short name in storage order (229 and 230 before 227
// and 228).
std::vector<int> SyntheticShortNameLengths();

}  // namespace sim
