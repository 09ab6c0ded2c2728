#pragma once

// The chance of a rule row: one draw below a share of a modulus.
//
//   {kind, kSure, ...}, {kind, Per256(32), ...}
//   if (ChanceHits(row.chance)) ...

#include <cstdint>

#include "game/util/random.h"

namespace hacks {

// One draw % modulus below `below` hits; modulus 0 hits without a draw.
struct DrawChance {
    std::uint32_t modulus = 0;
    std::uint32_t below = 0;
};
inline constexpr DrawChance kSure{};
inline constexpr DrawChance kQuarter{4, 1};
constexpr DrawChance Per256(std::uint32_t n) { return {256, n}; }

inline bool ChanceHits(DrawChance chance) {
    return chance.modulus == 0 || game::GetRandomBelow(chance.modulus) < chance.below;
}

}  // namespace hacks
