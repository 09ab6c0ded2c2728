/*
 * Checks the layer through which typed values, raw bytes and lists of ranges pass to and from the
 * game. Addresses are either absolute or offsets into a data block whose address is kept in the
 * process state. Reads that fail give zero or leave the caller's buffer alone, and failed writes
 * return false. The tests also count calls, because joining ranges and changed bytes into few
 * calls is part of the behaviour.
 */
#include "game/memory/game_memory.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/memory/obj_table_view.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using GameMemory = sim::AttachedGameTest;

TEST_F(GameMemory, TypedReadTakesTheWidthAndSignOfItsType) {
    const GameAddress address = game.WorkArea() + 0x101;  // unaligned on purpose
    Mem().SetU32(address, 0x89ABCDEF);
    // The low byte comes first, so narrower types see the low end of the value. Signed types
    // extend the sign: 0xEF is -17, which is -0x11.
    EXPECT_EQ(ReadGameValue<std::uint8_t>(address), 0xEF);
    EXPECT_EQ(ReadGameValue<std::uint16_t>(address), 0xCDEF);
    EXPECT_EQ(ReadGameValue<std::uint32_t>(address), 0x89ABCDEFu);
    EXPECT_EQ(ReadGameValue<std::int8_t>(address), -0x11);
    EXPECT_EQ(ReadGameValue<std::int16_t>(address), -0x3211);
    EXPECT_EQ(ReadGameValue<std::int32_t>(address), static_cast<std::int32_t>(0x89ABCDEF));
    EXPECT_EQ(game.Proc().readCalls, 6);
}

TEST_F(GameMemory, TypedReadReadsExactlyTheValue) {
    // The last byte of the master block can be read alone; a u16 there cannot.
    const DataOffset last{sim::kMasterBlockSize - 1};
    Mem().SetU8(Block() + last.Value(), 0x5A);
    EXPECT_EQ(ReadGameValue<std::uint8_t>(last), 0x5A);
    // The second byte would lie past the block. The read fails as a whole and gives 0, not 0x5A
    // from the half that exists.
    EXPECT_EQ(ReadGameValue<std::uint16_t>(last), 0);

    // This form returns whether the read worked and leaves the variable as it was on failure, so a
    // caller can keep a default.
    std::uint16_t kept = 0x1234;
    EXPECT_FALSE(ReadGameValue(GameValueAt<std::uint16_t>(Block() + last.Value()), kept));
    EXPECT_EQ(kept, 0x1234);
}

TEST_F(GameMemory, DataOffsetsNeedTheBlockAddress) {
    Mem().SetU32(Block() + 0x4000, 0x01020304);
    EXPECT_EQ(ReadGameValue<std::uint32_t>(DataOffset{0x4000}), 0x01020304u);
    EXPECT_EQ(ResolveDataOffset(DataOffset{0x4000}), Block() + 0x4000);

    // Without a block address an offset leads nowhere: the read gives 0 and resolving gives
    // nothing.
    TheGameProcessState().dataBlockAddress = GameAddress{};
    EXPECT_EQ(ReadGameValue<std::uint32_t>(DataOffset{0x4000}), 0u);
    EXPECT_EQ(ResolveDataOffset(DataOffset{0x4000}), std::nullopt);
}

TEST_F(GameMemory, TypedWriteSaturatesToItsWidth) {
    const GameAddress address = game.WorkArea() + 0x41;
    struct Case {
        std::int64_t value;
        std::vector<std::uint8_t> u16;
    };
    // 70000 is above the range and becomes 0xFFFF. -5 fits 16 signed bits and keeps its bit
    // pattern, 0xFFFB. -40000 fits neither the signed nor the unsigned range and becomes 0.
    for (const Case& c : {Case{70000, {0xFF, 0xFF}}, Case{-5, {0xFB, 0xFF}}, Case{-40000, {0, 0}}}) {
        game.ClearWriteLog();
        EXPECT_TRUE(WriteGameValue(GameValueAt<std::uint16_t>(address), c.value));
        EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), c.u16}})) << c.value;
    }
    game.ClearWriteLog();
    EXPECT_TRUE(WriteGameValue(GameValueAt<std::int32_t>(address), -2));
    EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), {0xFE, 0xFF, 0xFF, 0xFF}}}));
}

TEST_F(GameMemory, NothingReadGivesZero) {
    CloseHandle();
    EXPECT_EQ(ReadGameValue<std::uint32_t>(DataOffset{0x780}), 0u);
    EXPECT_FALSE(WriteGameValue(GameValueAt<std::uint8_t>(game.WorkArea()), 1));
    // The write is given up before any call to the process is made.
    EXPECT_EQ(game.Proc().writeCalls, 0);
}

TEST_F(GameMemory, ReadAndWriteGoThroughTheHandle) {
    const GameAddress address = game.WorkArea();
    const std::array<std::uint8_t, 3> data{7, 8, 9};
    EXPECT_TRUE(WriteGameMemory(address, data.data(), 3));
    std::array<std::uint8_t, 3> out{};
    ReadGameMemory(address, out.data(), 3);
    EXPECT_EQ(out, data);

    // A failed read leaves the buffer alone; a failed write says so.
    out.fill(0xAA);
    ReadGameMemory(GameAddress{0x10}, out.data(), 3);
    EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0xAA, 0xAA, 0xAA}));
    EXPECT_FALSE(WriteGameMemory(GameAddress{0x10}, data.data(), 3));

    CloseHandle();
    EXPECT_FALSE(WriteGameMemory(address, data.data(), 3));
    ReadGameMemory(address, out.data(), 3);
    EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0xAA, 0xAA, 0xAA}));
    // Only the first write is in the log; the two that failed left no entry.
    ASSERT_EQ(Writes().size(), 1u);
}

TEST_F(GameMemory, ManyRangesAreReadInOneCallTheViewServingWhatItHolds) {
    const GameAddress inTable = game.Record(3);
    const GameAddress outside = game.WorkArea() + 0x10;
    Mem().SetU32(inTable, 0x11223344);
    Mem().SetU32(outside, 0x55667788);
    // Never used by name, but while it lives the object table is served from a held copy. Without
    // it the call counts below would change.
    const ObjTableView view;
    ReadGameValue<std::uint32_t>(game.Record(0));  // the table is held
    const int before = game.Proc().readCalls;

    std::array<std::uint8_t, 4> table{}, work{}, unreadable{0xAA, 0xAA, 0xAA, 0xAA};
    platform::ReadRange ranges[] = {
        {inTable.Value(), table.data(), 4},
        {0x10, unreadable.data(), 4},
        {outside.Value(), work.data(), 4},
    };
    // Returns how many ranges were read. The unreadable one in the middle neither stops the one
    // after it nor has its buffer touched.
    EXPECT_EQ(ReadGameRanges(ranges), 2u);
    EXPECT_EQ(game.Proc().readCalls - before, 1);
    EXPECT_TRUE(ranges[0].read);
    EXPECT_EQ(table, (std::array<std::uint8_t, 4>{0x44, 0x33, 0x22, 0x11}));
    EXPECT_FALSE(ranges[1].read);
    EXPECT_EQ(unreadable, (std::array<std::uint8_t, 4>{0xAA, 0xAA, 0xAA, 0xAA}));
    EXPECT_TRUE(ranges[2].read);
    EXPECT_EQ(work, (std::array<std::uint8_t, 4>{0x88, 0x77, 0x66, 0x55}));

    // The table alone: no call to the game.
    EXPECT_EQ(ReadGameRanges(std::span(ranges, 1)), 1u);
    EXPECT_EQ(game.Proc().readCalls - before, 1);
}

TEST_F(GameMemory, ManyRangesWithoutAHandleReadNothing) {
    CloseHandle();
    const int before = game.Proc().readCalls;
    std::array<std::uint8_t, 4> out{};
    // The flag starts as true, so the false below shows that it is reset even when nothing is
    // read.
    platform::ReadRange ranges[] = {{game.WorkArea().Value(), out.data(), 4, true}};
    EXPECT_EQ(ReadGameRanges(ranges), 0u);
    EXPECT_FALSE(ranges[0].read);
    EXPECT_EQ(game.Proc().readCalls, before);
}

TEST_F(GameMemory, OnlyDifferingRunsAreWrittenCloseOnesJoined) {
    const GameAddress address = game.WorkArea();
    std::vector<std::uint8_t> held(64, 0);
    Mem().SetBytes(address, held);
    std::vector<std::uint8_t> wanted = held;
    wanted[2] = 1;
    wanted[10] = 2;  // 7 equal bytes after the first run: joined
    wanted[40] = 3;  // far from the others: a run of its own
    wanted[41] = 4;
    game.ClearWriteLog();
    // Returns the number of runs. The first covers offsets 2 to 10, nine bytes, and writes the
    // equal bytes between with the values they already have; one longer write replaces two short
    // ones.
    EXPECT_EQ(WriteDifferingRuns(address, held, wanted), 2);
    const std::uint32_t at = address.Value();
    const std::vector<Write> expected{{at + 2, {1, 0, 0, 0, 0, 0, 0, 0, 2}}, {at + 40, {3, 4}}};
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(Mem().Bytes(address, 64), wanted);

    // The same bytes: nothing written.
    game.ClearWriteLog();
    EXPECT_EQ(WriteDifferingRuns(address, wanted, wanted), 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(GameMemory, RunsAreFoundAcrossLongStretchesOfEqualBytes) {
    const GameAddress address = game.WorkArea();
    std::vector<std::uint8_t> held(300, 0);
    Mem().SetBytes(address, held);
    std::vector<std::uint8_t> wanted = held;
    // Pins the joining limit: 15 equal bytes lie between 100 and 116, which are joined, and 16
    // between 116 and 133, which are not. Six changed bytes thus give five runs. Offsets 0 and 299
    // test the first and last byte.
    for (const std::size_t k : {0, 70, 100, 116, 133, 299}) wanted[k] = 9;
    game.ClearWriteLog();
    EXPECT_EQ(WriteDifferingRuns(address, held, wanted), 5);
    std::vector<std::uint8_t> joined(17, 0);
    joined.front() = joined.back() = 9;  // 15 equal bytes between: joined
    const std::uint32_t at = address.Value();
    const std::vector<Write> expected{{at, {9}}, {at + 70, {9}}, {at + 100, joined}, {at + 133, {9}}, {at + 299, {9}}};
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(Mem().Bytes(address, 300), wanted);
}

}  // namespace
