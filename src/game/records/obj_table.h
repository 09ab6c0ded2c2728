#pragma once

#include <cstdint>
#include <optional>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace game {

// The game's root pointer: 0 while the game's state cannot be reached.
inline constexpr GameValueAt<std::uint32_t> kRootPointer{0xB3D4C4};

// The game's root structure, as far as the program reads it.
struct GameRootLayout {
    static constexpr std::uint32_t kSize = 0x28054;
};
struct GameRoot {
    // Where the object table starts.
    static constexpr std::uint32_t kObjTableOffset = 0x28054;
    static constexpr Field<GameRootLayout, std::uint32_t> kDataBlock{0x38};  // game address of the master block
    static constexpr Field<GameRootLayout, std::uint32_t> kWord0C{0x0C};
};

// The game's object table: 512 records of 512 bytes at root + 0x28054, with
// the game's work area right after it.
struct ObjTable {
    static constexpr std::uint32_t kRecordSize = ObjLayout::kSize;
    static constexpr std::uint32_t kRecordCount = 512;
    static constexpr std::uint32_t kWorkAreaOffset = 0x40000;

    // Fixed records.
    static constexpr std::uint32_t kHeroRecord = 0;
    static constexpr std::uint32_t kHeroInventoryRecord = 9;
    static constexpr std::uint32_t kDungeonStateRecord = 10;
    // The free-record search starts here, then wraps to 0.
    static constexpr std::uint32_t kFirstSearchedRecord = 300;
};

// The table and the work area after it, as far as the program uses it; the
// work area's offsets are given from the table's start.
struct ObjTableLayout {
    static constexpr std::uint32_t kSize = ObjTable::kWorkAreaOffset + 0x3000;
};
struct GameWorkArea {
    static constexpr Field<ObjTableLayout, std::uint8_t> kFlagByte401A2{0x401A2};
    static constexpr Field<ObjTableLayout, std::uint8_t> kFlagByte401A3{0x401A3};
    static constexpr Field<ObjTableLayout, std::uint8_t> kFlagByte401A4{0x401A4};
    static constexpr Field<ObjTableLayout, std::uint32_t> kTotalTurns{0x4021C};
    // The counter's low half, which the program sets alone.
    static constexpr Field<ObjTableLayout, std::uint16_t> kTotalTurnsLow{0x4021C};
    static constexpr Field<ObjTableLayout, std::uint16_t> kSkillPower{0x40268};
    static constexpr Field<ObjTableLayout, std::uint16_t> kFloorTurns{0x40472};
    static constexpr Field<ObjTableLayout, std::uint16_t> kKilledCount{0x40606};
    static constexpr Field<ObjTableLayout, std::uint8_t> kSkillPowerByte{0x4060A};
    static constexpr ByteField<ObjTableLayout, 24> kEffectWords{0x4060E};
    // Shift-JIS, not terminated when all 8 bytes are used.
    static constexpr ByteField<ObjTableLayout, 8> kHeroName{0x40A04};
    static constexpr Field<ObjTableLayout, std::uint32_t> kPlayTime{0x42998};

    // The game's index of objects by map position: bucket heads (game
    // addresses of a chain's first node, 0 = empty) and the nodes.
    static constexpr std::uint32_t kPositionNodeCount = 50;
    static constexpr std::uint32_t kPositionNodeSize = 12;
    static constexpr FieldArray<ObjTableLayout, std::uint32_t, 256> kPositionHeads{0x40A18};
    static constexpr ByteField<ObjTableLayout, kPositionNodeCount * kPositionNodeSize> kPositionNodes{0x40E18};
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
constexpr GameAddress ObjRecordAddress(GameAddress table, std::uint32_t index) {
    return table + ObjTable::kRecordSize * index;
}
// The same for the attached game's table.
GameAddress ObjRecordAddress(std::uint32_t index);

// The index of the attached game's record that starts at `address`; nothing
// for any other address (an address the game holds is followed only when it
// is one of its records).
std::optional<std::uint32_t> ObjRecordIndexAt(GameAddress address);

}  // namespace game
