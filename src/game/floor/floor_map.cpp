/*
 * Reads cells of the current floor's map and tests or sets flag bytes in the game's work area. The
 * area test refreshes one program-wide copy of the map, which keeps its contents after the call;
 * single cells and flags are fetched from the game each time. A failed read ends in false, 0 or no
 * write.
 */
#include "game/floor/floor_map.h"

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/program_wide.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

// The area the fill test looks at, both ends included.
constexpr std::uint32_t kAreaFirstRow = 4;
constexpr std::uint32_t kAreaLastRow = 37;
constexpr std::uint32_t kAreaFirstColumn = 5;
constexpr std::uint32_t kAreaLastColumn = 60;
constexpr std::uint16_t kPlainCell = 0x5000;
// These bits are ignored by the fill test: 0x5003 passes, 0x5013 does not.
constexpr std::uint16_t kCellVariantBits = 0x000F;

constexpr std::uint8_t kWorkFlagBit6 = 0x40;

GameValueAt<std::uint8_t> WorkFlag401A4() {
    return TheGameProcessState().objTableAddress + GameWorkArea::kFlagByte401A4;
}

}  // namespace

FloorMapCopy& TheFloorMapCopy() { return ProgramWide<FloorMapCopy>(); }

bool IsFloorAreaAllCode5000() {
    FloorMapCopy& copy = TheFloorMapCopy();
    if (!ReadGameBytes(FloorMap::kCells, copy.cells)) return false;
    for (std::uint32_t y = kAreaFirstRow; y <= kAreaLastRow; ++y) {
        for (std::uint32_t x = kAreaFirstColumn; x <= kAreaLastColumn; ++x) {
            const std::uint16_t cell = LoadLE<std::uint16_t>(copy.cells.data() + FloorMap::CellOffset(x, y));
            if ((cell & ~kCellVariantBits) != kPlainCell) return false;
        }
    }
    return true;
}

std::uint16_t FloorCellAt(int x, int y) {
    if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= FloorMap::kColumns ||
        static_cast<std::uint32_t>(y) >= FloorMap::kRows) {
        return 0;
    }
    return ReadGameValue(FloorMap::Cell(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)));
}

bool IsWorkFlag401A4Bit6Set() {
    if (TheGameSnapshot().floorTurns == 0) return false;
    std::uint8_t flags = 0;
    return ReadGameValue(WorkFlag401A4(), flags) && (flags & kWorkFlagBit6) != 0;
}

void SetWorkFlag401A4Bit6() {
    std::uint8_t flags = 0;
    // The write needs a successful read, since the other seven bits go back as they were read.
    if (ReadGameValue(WorkFlag401A4(), flags) && (flags & kWorkFlagBit6) == 0) {
        WriteGameValue(WorkFlag401A4(), flags | kWorkFlagBit6);
    }
}

bool IsWorkByte401A2Zero() {
    std::uint8_t value = 0;
    // The read's success has to be tested as well: `value` starts at 0 and would otherwise pass
    // for a zero byte.
    return ReadGameValue(TheGameProcessState().objTableAddress + GameWorkArea::kFlagByte401A2, value) && value == 0;
}

}  // namespace game
