#pragma once

#include <cstdint>

namespace game {

// The game's object table: 512 records of 512 bytes at root + 0x28054, with
// the game's work area right after it. Offsets into the work area are given
// from the table's start.
struct ObjTable {
    static constexpr std::uint32_t kRootPointerAddress = 0xB3D4C4;
    static constexpr std::uint32_t kRootOffset = 0x28054;
    static constexpr std::uint32_t kRecordSize = 512;
    static constexpr std::uint32_t kRecordCount = 512;
    static constexpr std::uint32_t kWorkAreaOffset = 0x40000;

    // Fixed records.
    static constexpr std::uint32_t kHeroRecord = 0;
    static constexpr std::uint32_t kHeroInventoryRecord = 9;
    static constexpr std::uint32_t kDungeonStateRecord = 10;
    // The free-record search starts here, then wraps to 0.
    static constexpr std::uint32_t kFirstSearchedRecord = 300;
};

// The type byte at +0 of a record.
struct ObjType {
    static constexpr std::uint8_t kChara = 2;
    static constexpr std::uint8_t kItem = 6;
    // A trap, or the floor state (kind 1 or 2 with bit 0x10 of +96 clear).
    static constexpr std::uint8_t kTrapOrFloorState = 8;
    static constexpr std::uint8_t kFloorNumber = 79;
    static constexpr std::uint8_t kDungeonState = 85;
    static constexpr std::uint8_t kInventoryPoint = 86;
    static constexpr std::uint8_t kFree = 0xFF;
};

// A record is free when the u16 at +0 is 0xFFFF.
constexpr std::uint16_t kFreeObjMarker = 0xFFFF;

// Game address of record `index` (512 and beyond address the work area)
// of the table at `table`.
constexpr std::uint32_t ObjRecordAddress(std::uint32_t table, std::uint32_t index) {
    return table + ObjTable::kRecordSize * index;
}
// The same for the attached game's table.
std::uint32_t ObjRecordAddress(std::uint32_t index);

}  // namespace game
