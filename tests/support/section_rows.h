#pragma once

// The row tables of the current dungeon block's sections, as the simulated
// game holds them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/snapshot/game_snapshot.h"
#include "support/sim_memory.h"

namespace sim {

// Rows 0 .. d of a section's row table of the snapshot's dungeon type (d its
// row count at `countIndex`), `words` values each.
inline std::vector<std::vector<std::uint16_t>> SectionRows(const Memory& mem, game::DungeonSection section,
                                                           int countIndex, int words) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const game::GameAddress start = snapshot.dungeonSections[section];
    const int d = game::DungeonTableRowCounts(snapshot.dungeonType)[static_cast<std::size_t>(countIndex)];
    std::vector<std::vector<std::uint16_t>> rows;
    for (int row = 0; row <= d; ++row) {
        std::vector<std::uint16_t> values;
        for (int k = 0; k < words; ++k) {
            values.push_back(mem.U16((start + 2 * (d + 1) + row * 2 * words + 2 * k).Value()));
        }
        rows.push_back(values);
    }
    return rows;
}

}  // namespace sim
