#pragma once

// The current dungeon's house lists and house message slots as the
// simulated game holds them, and the rows a house write makes of a list of
// monsters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "support/sim_memory.h"

namespace sim {

// The rows of a game house kind in the snapshot's dungeon; empty for a kind
// without rows.
inline std::vector<std::uint8_t> HouseListRows(const Memory& mem, int houseKind) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const auto& list = game::DungeonDataOf(snapshot.dungeonType).houseLists[static_cast<std::size_t>(houseKind)];
    if (list.empty()) return {};
    return mem.Bytes(snapshot.dungeonSections[game::kHouseListSection] + list.front().entryOffset,
                     list.size() * game::kPopEntrySize);
}

// The text of a house kind's message slot in the master block at `block`,
// its padding cut off; empty unless the NUL ends the slot.
inline std::string HouseMessageText(const Memory& mem, game::GameAddress block, int houseKind) {
    const hack::HouseMessageSlot& slot = *hack::FindHouseMessageSlot(houseKind);
    const std::vector<std::uint8_t> held = mem.Bytes(block + slot.offset.Value(), slot.width + 1);
    if (held.back() != 0) return {};
    std::string text(held.begin(), held.end() - 1);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A monster of a house list by type id, with its pop number.
struct HouseMonster {
    std::uint16_t monsterId;
    std::uint8_t popNumber = 20;
};
// `rowCount` rows as a house write gives them: {pop number, 0, family, level}
// for each monster in order, zeros after them.
inline std::vector<std::uint8_t> HouseRowsOf(const std::vector<HouseMonster>& monsters, std::size_t rowCount) {
    std::vector<std::uint8_t> rows(rowCount * game::kPopEntrySize, 0);
    for (std::size_t i = 0; i < monsters.size() && i < rowCount; ++i) {
        const game::Monster monster(static_cast<int>(monsters[i].monsterId));
        rows[game::kPopEntrySize * i] = monsters[i].popNumber;
        rows[game::kPopEntrySize * i + 2] = static_cast<std::uint8_t>(monster.kind);
        rows[game::kPopEntrySize * i + 3] = static_cast<std::uint8_t>(monster.level);
    }
    return rows;
}

}  // namespace sim
