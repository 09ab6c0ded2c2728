#pragma once

// The parsed form of a dungeon block, as far as the program needs it yet, and
// the game addresses of the current block's sections.

#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "app/memory/game_address.h"

namespace game {

// Layout of a dungeon block.
inline constexpr std::uint32_t kDungeonHeaderSize = 40;
inline constexpr std::uint32_t kDungeonFloorCountOffset = 80;
inline constexpr std::uint32_t kDungeonFloorTableOffset = 82;
inline constexpr std::uint32_t kDungeonFloorRecordSize = 38;
inline constexpr std::uint32_t kFloorRecordFloorNumberOffset = 4;

struct DungeonData {
    DungeonData() = default;
    // Parses `block`; an empty block gives the empty value (type 0).
    DungeonData(std::int32_t type, std::span<const std::uint8_t> block);

    // 0 means empty: no block was parsed.
    std::int32_t dungeonType = 0;
    // The largest floor number of all floor records.
    std::int32_t lastFloor = 0;
    // Block byte 80.
    std::int32_t floorRecordCount = 0;
    // Record index -> floor number, for every record (0 for a record that is
    // not a numbered floor).
    std::map<std::int32_t, std::int32_t> recordFloors;

    // The floor number of record `recordIndex`; for an unnumbered record the
    // number of the nearest numbered one (at equal distance the lower record
    // is looked at last and wins, even with 0); with none near, 0 below the
    // last floor, else the last floor.
    std::uint16_t NearestFloorValue(std::uint16_t recordIndex) const;
};

// The cached parse of the pristine block of a type, from the program's data
// resource; the empty value for a type without a block or without a resource.
// Parsed on first use; the cache starts over when the resource is replaced.
const DungeonData& DungeonDataOf(std::int32_t type);

// The deepest floor of a type: 9999 for type 23, 50 for type 5, otherwise
// the last floor of its cached data (0 when that is empty).
int LastFloorOf(std::int32_t type);
// The same by records: 9999 for type 23, 50 for type 5, otherwise the number
// of floor records - 2.
int RecordLastFloorOf(std::int32_t type);

// Game addresses of the 15 sections of the current dungeon block, by section
// number; entry 0 is the block itself, 0 while none is known.
using DungeonSections = std::array<GameAddress, 15>;

// Entry 0 = `address`; every header field of bytes 2-28 gives its section the
// address + the field's position + its value. `header` holds at least the
// first 30 bytes of the block.
void ReadDungeonSectionTable(DungeonSections& sections, std::span<const std::uint8_t> header, GameAddress address);

}  // namespace game
