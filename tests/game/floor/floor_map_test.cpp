/*
 * Checks an area test, a cell lookup and some flag bytes against simulated game memory. The tests
 * set memory through Mem(), call the function, then compare its result, the number of reads or the
 * write log. Values set through Mem() stay out of that log, so it shows just what the tested calls
 * wrote. Checks without a game come after CloseHandle, near the end of a test.
 */
#include "game/floor/floor_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

class FloorMapTest : public sim::AttachedGameTest {
protected:
    // Every cell of the map the same value.
    void FillMap(std::uint16_t value) {
        for (std::uint32_t y = 0; y < FloorMap::kRows; ++y) {
            for (std::uint32_t x = 0; x < FloorMap::kColumns; ++x) Mem().Set(FloorMap::Cell(x, y), value);
        }
    }
};

TEST_F(FloorMapTest, TheFillTestLooksAtRows4To37AndColumns5To60) {
    struct Case {
        std::uint32_t x, y;
        bool inArea;
    };
    // The corners and one middle cell are inside; the next four cells lie one step past an edge,
    // so a limit that is off by one fails here.
    const Case cases[] = {
        {5, 4, true},  {60, 4, true},   {5, 37, true},  {60, 37, true},  {30, 20, true},
        {4, 4, false}, {61, 37, false}, {5, 3, false},  {60, 38, false}, {0, 0, false}, {65, 41, false},
    };
    for (const Case& c : cases) {
        FillMap(0x5000);
        Mem().Set(FloorMap::Cell(c.x, c.y), 0x4000);
        EXPECT_EQ(IsFloorAreaAllCode5000(), !c.inArea) << c.x << "," << c.y;
    }
    // The low 4 bits do not count; the next bit does.
    FillMap(0x500F);
    EXPECT_TRUE(IsFloorAreaAllCode5000());
    Mem().Set(FloorMap::Cell(30, 20), 0x5010);
    EXPECT_FALSE(IsFloorAreaAllCode5000());
}

TEST_F(FloorMapTest, TheFillTestReadsTheMapOnceIntoTheCopy) {
    FillMap(0x5001);
    // Outside the tested area: the result stays true, yet the value must reach the copy, which
    // holds the whole map.
    Mem().Set(FloorMap::Cell(1, 2), 0xBEEF);
    const int reads = game.Proc().readCalls;
    EXPECT_TRUE(IsFloorAreaAllCode5000());
    EXPECT_EQ(game.Proc().readCalls, reads + 1);
    const FloorMapCopy& copy = TheFloorMapCopy();
    EXPECT_EQ(LoadLE<std::uint16_t>(copy.cells.data() + FloorMap::CellOffset(1, 2)), 0xBEEF);
    // Cells are two bytes wide and 66 to a row: (1, 2) is cell 133, so byte 266.
    EXPECT_EQ(FloorMap::Cell(1, 2).address, GameAddress(0xB3EB80 + 2 * (1 + 66 * 2)));

    // Without the game: false, the copy as it was.
    CloseHandle();
    EXPECT_FALSE(IsFloorAreaAllCode5000());
    EXPECT_EQ(LoadLE<std::uint16_t>(copy.cells.data() + FloorMap::CellOffset(1, 2)), 0xBEEF);
}

TEST_F(FloorMapTest, CellsInsideTheMapOnly) {
    Mem().Set(FloorMap::Cell(65, 41), 0x1234);
    Mem().Set(FloorMap::Cell(0, 0), 0x5678);
    EXPECT_EQ(FloorCellAt(65, 41), 0x1234);
    EXPECT_EQ(FloorCellAt(0, 0), 0x5678);
    // Row 1, column 0 lies right after column 65 of row 0.
    Mem().Set(FloorMap::Cell(0, 1), 0x9999);
    // Without a column check, (66, 0) would give cell 66, which is (0, 1), and return 0x9999
    // instead of 0.
    for (const auto& [x, y] : {std::pair{66, 0}, std::pair{0, 42}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{66, 41}}) {
        EXPECT_EQ(FloorCellAt(x, y), 0) << x << "," << y;
    }
    CloseHandle();
    EXPECT_EQ(FloorCellAt(0, 0), 0);
}

TEST_F(FloorMapTest, WorkAreaFlagBytes) {
    const GameAddress flags401A4 = game.ObjTable() + 0x401A4;
    const GameAddress byte401A2 = game.ObjTable() + 0x401A2;
    TheGameSnapshot().floorTurns = 3;

    Mem().SetU8(flags401A4, 0x01);
    EXPECT_FALSE(IsWorkFlag401A4Bit6Set());
    SetWorkFlag401A4Bit6();
    EXPECT_EQ(Writes(), (std::vector<Write>{{flags401A4.Value(), Bytes{0x41}}}));
    EXPECT_TRUE(IsWorkFlag401A4Bit6Set());
    game.ClearWriteLog();
    SetWorkFlag401A4Bit6();  // already set: nothing written
    EXPECT_TRUE(game.WriteLog().empty());
    // The bit is still set in memory, but with a floor turn count of 0 the answer is false.
    TheGameSnapshot().floorTurns = 0;
    EXPECT_FALSE(IsWorkFlag401A4Bit6Set());

    EXPECT_TRUE(IsWorkByte401A2Zero());
    Mem().SetU8(byte401A2, 2);
    EXPECT_FALSE(IsWorkByte401A2Zero());
    Mem().SetU8(byte401A2, 0);

    CloseHandle();
    // Turns are nonzero again and the byte is 0, so both false answers below come from the closed
    // handle.
    TheGameSnapshot().floorTurns = 3;
    EXPECT_FALSE(IsWorkFlag401A4Bit6Set());
    EXPECT_FALSE(IsWorkByte401A2Zero());
    SetWorkFlag401A4Bit6();
    EXPECT_TRUE(game.WriteLog().empty());
}

}  // namespace
