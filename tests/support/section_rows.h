#pragma once

// The row tables of the current dungeon block's sections, and its
// appearance rows and item lists, as the simulated game holds them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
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

// A logged game write: its address and bytes.
using LoggedWrite = std::pair<std::uint32_t, std::vector<std::uint8_t>>;
// Whether a logged write touches the `count` bytes at `at`.
inline bool WritesTouch(const std::vector<LoggedWrite>& writes, game::GameAddress at, std::uint32_t count) {
    return std::ranges::any_of(writes, [&](const LoggedWrite& write) {
        return write.first < at.Value() + count && at.Value() < write.first + write.second.size();
    });
}
// The same for a section's row table (the rows SectionRows reads).
inline bool WritesTouchRows(const std::vector<LoggedWrite>& writes, game::DungeonSection section, int countIndex,
                            int words) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const auto rows = static_cast<std::uint32_t>(
        game::DungeonTableRowCounts(snapshot.dungeonType)[static_cast<std::size_t>(countIndex)] + 1);
    return WritesTouch(writes, snapshot.dungeonSections[section],
                       2 * rows + rows * 2 * static_cast<std::uint32_t>(words));
}

// Byte 0 of floor records 1 .. count of the snapshot's dungeon block.
inline std::vector<std::uint8_t> FloorRecordKinds(const Memory& mem, std::uint32_t count) {
    const game::GameAddress block = game::TheGameSnapshot().dungeonSections[0];
    std::vector<std::uint8_t> kinds;
    for (std::uint32_t n = 1; n <= count; ++n) {
        kinds.push_back(mem.U8((block + game::kDungeonFloorTableOffset + game::kDungeonFloorRecordSize * n).Value()));
    }
    return kinds;
}

// A section of floor-ranged rows (monsters, traps) of `width` bytes each, up
// to the end mark (all `capacity` rows without one), each row as its bytes:
// first floor, floor count, pop number, then the kind.
using PopRows = std::vector<std::vector<std::uint8_t>>;
inline PopRows PopSectionRows(const Memory& mem, game::DungeonSection section, std::size_t width,
                              std::size_t capacity) {
    constexpr std::uint8_t kEndMark = 0xFF;
    const game::GameAddress at = game::TheGameSnapshot().dungeonSections[section];
    const std::vector<std::uint8_t> bytes = mem.Bytes(at.Value(), capacity * width);
    PopRows rows;
    for (std::size_t k = 0; k < bytes.size() && bytes[k] != kEndMark; k += width) {
        rows.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(k),
                          bytes.begin() + static_cast<std::ptrdiff_t>(k + width));
    }
    return rows;
}
// The pop numbers of the rows that cover the floor, as the game sums them.
inline std::uint32_t WeightOn(const PopRows& rows, std::uint16_t floor) {
    std::uint32_t sum = 0;
    for (const std::vector<std::uint8_t>& row : rows) {
        if (row[0] <= floor && floor < row[0] + row[1]) sum += row[2];
    }
    return sum;
}

// A row of an item or shop list.
struct ItemListRow {
    std::uint16_t kind;
    std::uint16_t weight;
    bool operator==(const ItemListRow&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ItemListRow& row) {
    return out << "{" << row.kind << ", " << row.weight << "}";
}
// The list of the pop type (the block must give it one list) up to its end
// mark.
inline std::vector<ItemListRow> ItemListRows(const Memory& mem, int popType) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    std::vector<game::ItemTableSlot> slots;
    game::DungeonDataOf(snapshot.dungeonType).ItemTableSlots(popType, slots);
    if (slots.size() != 1) throw std::logic_error("sim::ItemListRows: not one list for the pop type");
    const int section = popType < game::kFirstShopPopType ? game::kItemTableSection : game::kShopTableSection;
    const game::GameAddress list = snapshot.dungeonSections[static_cast<std::size_t>(section)] + slots[0].offset;
    std::vector<ItemListRow> rows;
    for (std::uint32_t at = 0;; at += 4) {
        const auto weight = mem.U16((list + at).Value());
        const auto kind = mem.U16((list + at + 2).Value());
        if (weight == 0xFFFF && kind == 0xFFFF) return rows;
        rows.push_back({kind, weight});
    }
}

}  // namespace sim
