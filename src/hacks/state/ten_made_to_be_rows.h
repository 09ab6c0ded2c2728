#pragma once

// The two script tests TenMadeToBe blanks, with the game's bytes at each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/memory/game_address.h"
#include "game/patches/patch_family.h"

namespace hacks::ten_made_to_be_rows {

using game::DataOffset;

// Each test follows a script-function call on a bracelet kind (87 in CAMP, 105 in MAIN).
inline constexpr game::PristineBytes kBlankedTests[] = {
    {"CAMP", DataOffset{0xB073F}, {0x15, 0x01, 0x80, 0x01, 0x41, 0x08, 0x00, 0xFF}},
    {"MAIN", DataOffset{0x787F}, {0x15, 0x01, 0x80, 0x01, 0x41, 0x60, 0x00, 0xFF}},
};

// The tests as runs of no-ops.
inline constexpr auto kBlankedRanges = [] {
    std::array<game::NopRange, std::size(kBlankedTests)> ranges{};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        ranges[i] = {kBlankedTests[i].offset, static_cast<std::uint32_t>(kBlankedTests[i].bytes.size())};
    }
    return ranges;
}();

}  // namespace hacks::ten_made_to_be_rows
