#pragma once

// The game's map of the current floor, and flag bytes of its work area.

#include <array>
#include <cstdint>

#include "game/memory/game_address.h"

namespace game {

// Rows of cells at a fixed game address; the cell of column x, row y is the
// u16 at kAddress + 2 * (x + kColumns * y).
struct FloorMap {
    static constexpr GameAddress kAddress{0xB3EB80};
    static constexpr std::uint32_t kColumns = 66;
    static constexpr std::uint32_t kRows = 42;
    static constexpr std::uint32_t kCellCount = kColumns * kRows;
    static constexpr GameBytesAt<kCellCount * sizeof(std::uint16_t)> kCells{kAddress};

    // Where the cell lies in the map; x below kColumns, y below kRows.
    static constexpr std::uint32_t CellOffset(std::uint32_t x, std::uint32_t y) {
        return static_cast<std::uint32_t>(sizeof(std::uint16_t)) * (x + kColumns * y);
    }
    static constexpr GameValueAt<std::uint16_t> Cell(std::uint32_t x, std::uint32_t y) {
        return GameValueAt<std::uint16_t>(kAddress + CellOffset(x, y));
    }
};

// The program's copy of the map, as last read.
struct FloorMapCopy {
    std::array<std::uint8_t, FloorMap::kCellCount * sizeof(std::uint16_t)> cells{};
};
FloorMapCopy& TheFloorMapCopy();

// Reads the whole map into the copy (one read) and answers whether every
// cell of rows 4-37, columns 5-60 is 0x5000 once its low 4 bits are cleared;
// false, with the copy unchanged, when the map could not be read.
bool IsFloorAreaAllCode5000();
// The cell read from the game; 0 outside the map or without a game.
std::uint16_t FloorCellAt(int x, int y);

// Bit 0x40 of the work area's +0x401A4; false without a game or on the
// floor's turn 0.
bool IsWorkFlag401A4Bit6Set();
// Sets that bit in the game when it is clear.
void SetWorkFlag401A4Bit6();
// The work area's +0x401A2 is 0; false without a game.
bool IsWorkByte401A2Zero();

}  // namespace game
