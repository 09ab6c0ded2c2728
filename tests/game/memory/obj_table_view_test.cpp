/*
 * Checks which reads an ObjTableView scope answers from a copy it holds and which ones reach the
 * game, by counting the simulated process's read calls. Values set through Mem() go straight into
 * the simulated memory behind the view's back, while WriteGameMemory passes through it, so the
 * tests can tell a held copy from a fresh read. The table is read at the first read inside a
 * scope, not when the scope opens, so seed values must be in place before that read. The later
 * tests cover the further ranges a view can hold: extension records the table points to, and
 * ranges asked for by data block offset or by address.
 */
#include "game/memory/obj_table_view.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

// The table and its work area, held together.
constexpr std::uint32_t kHeldSize = ObjTableLayout::kSize;

// The call counter only means something as a difference, so tests take a baseline and subtract it.
// TableEnd() is where the work area begins; HeldEnd() is the end of both together and so the real
// edge of what the view holds.
class ObjTableViewTest : public sim::AttachedGameTest {
protected:
    GameAddress Table() { return game.ObjTable(); }
    GameAddress TableEnd() { return Table() + ObjTable::kWorkAreaOffset; }
    GameAddress HeldEnd() { return Table() + kHeldSize; }
    int Reads() { return game.Proc().readCalls; }
    std::uint32_t ReadU32(GameAddress address) { return ReadGameValue<std::uint32_t>(address); }
};

// The seeds sit at the first bytes, in the middle, on the seam between table and work area, and in
// the last four bytes, so a read that is too short or split in two would show up.
TEST_F(ObjTableViewTest, ReadsInsideTheTableComeFromOneReadOfIt) {
    Mem().SetU32(Table(), 0x11223344);
    Mem().SetU32(ObjRecordAddress(300) + 0x10, 0x55667788);
    Mem().SetU32(TableEnd() - 2, 0x99AABBCC);
    Mem().SetU32(game.WorkArea() + 0x21C, 0x05050505);
    Mem().SetU32(HeldEnd() - 4, 0x06060606);
    // Taken from the simulated memory before the view exists, so the later comparison does not
    // depend on the code under test.
    const std::vector<std::uint8_t> record7 = Mem().Bytes(ObjRecordAddress(7), ObjLayout::kSize);

    const ObjTableView view;
    // The baseline comes after the view is built. The expected difference of 1 therefore also
    // proves that opening a scope reads nothing by itself.
    const int before = Reads();
    EXPECT_EQ(ReadU32(Table()), 0x11223344u);
    EXPECT_EQ(ReadU32(ObjRecordAddress(300) + 0x10), 0x55667788u);
    EXPECT_EQ(ReadU32(TableEnd() - 2), 0x99AABBCCu);  // into the work area
    EXPECT_EQ(ReadU32(game.WorkArea() + 0x21C), 0x05050505u);
    EXPECT_EQ(ReadU32(HeldEnd() - 4), 0x06060606u);
    ObjRecordBuffer record{};
    EXPECT_TRUE(ReadObjRecord(ObjRecordAddress(7), record));
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), record7);
    // Five value reads and one whole record cost a single call to the game.
    EXPECT_EQ(Reads() - before, 1);

    // The game is frozen: what it holds is what the view read.
    Mem().SetU32(Table(), 0);
    EXPECT_EQ(ReadU32(Table()), 0x11223344u);
}

// A read is answered from the held copy only if all its bytes lie inside; one byte outside sends
// the whole read to the game.
TEST_F(ObjTableViewTest, ReadsOutsideOrAcrossTheTableEdgesGoToTheGame) {
    const ObjTableView view;
    // The value is unused. Without this read the first case below would be measured before the
    // table is held.
    ReadU32(Table());  // the view holds the table from here on
    struct Case {
        const char* what;
        GameAddress at;
        std::uint32_t value;
    };
    // With four-byte reads, Table() - 2 covers two bytes outside and two inside, and HeldEnd() - 2
    // the reverse. The other two cases miss the held range entirely.
    const Case cases[] = {
        {"before", Table() - 8, 0x01010101},
        {"across the start", Table() - 2, 0x02020202},
        {"across the end", HeldEnd() - 2, 0x03030303},
        {"after", HeldEnd() + 4, 0x04040404},
    };
    // Set after the table was read, so the straddling cases change bytes the view already holds.
    // An answer pieced together from the held copy would return the old ones.
    for (const Case& c : cases) Mem().SetU32(c.at, c.value);
    for (const Case& c : cases) {
        const int before = Reads();
        EXPECT_EQ(ReadU32(c.at), c.value) << c.what;
        EXPECT_EQ(Reads() - before, 1) << c.what;
    }
}

// A write must reach the game whole and also update whatever part of it overlaps the held copy.
TEST_F(ObjTableViewTest, WritesTheGameTakesKeepTheViewCurrent) {
    const ObjTableView view;
    const GameAddress hp = ObjRecordAddress(40) + CharaRecord::kHp.Offset();
    // Besides checking the start value, this makes the view load the table. Otherwise the writes
    // below would have no held copy to update.
    EXPECT_EQ(ReadU32(hp), 0u);

    struct Case {
        const char* what;
        GameAddress at;
        std::vector<std::uint8_t> bytes;
    };
    // The two edge cases overlap the held range by half: of {5, 6, 7, 8} only 7 and 8 land in the
    // table, of {9, 10, 11, 12} only 9 and 10 land before its end.
    const std::vector<Case> cases{
        {"inside", hp, {1, 2, 3, 4}},
        {"across the start", Table() - 2, {5, 6, 7, 8}},
        {"across the end", HeldEnd() - 2, {9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        EXPECT_TRUE(WriteGameMemory(c.at, c.bytes.data(), 4)) << c.what;
        // The game sees one unsplit write of four bytes, even when only half of them are held.
        EXPECT_EQ(Writes(), (std::vector<Write>{{c.at.Value(), c.bytes}})) << c.what;
    }
    const int before = Reads();
    EXPECT_EQ(ReadU32(hp), 0x04030201u);
    // The held half of the write across the start: bytes 7, 8 read as little-endian 0x0807.
    EXPECT_EQ(ReadGameValue<std::uint16_t>(Table()), 0x0807);
    EXPECT_EQ(ReadGameValue<std::uint16_t>(HeldEnd() - 2), 0x0A09);
    // No call was made, so the three values above came from the updated copy.
    EXPECT_EQ(Reads(), before);

    // A write the game refuses changes neither the game nor the view.
    Mem().SetReadOnly(game.Root(), true);
    const std::array<std::uint8_t, 4> refused{0xEE, 0xEE, 0xEE, 0xEE};
    // The held copy may change only after the game has accepted the write; updating it first would
    // leave 0xEE bytes here that the game never took.
    EXPECT_FALSE(WriteGameMemory(hp, refused.data(), 4));
    EXPECT_EQ(ReadU32(hp), 0x04030201u);
    EXPECT_EQ(Mem().U32(hp), 0x04030201u);
}

TEST_F(ObjTableViewTest, ATableThatCannotBeReadAtOnceIsReadDirectly) {
    // Only the table's first 0x1000 bytes are mapped.
    const GameAddress table = game.Root() + sim::kRootRegionSize - 0x1000;
    // Must be set before the first read in the scope, since that read is the one that tries to
    // fetch the whole table from this address.
    TheGameProcessState().objTableAddress = table;
    Mem().SetU32(table + 8, 0x0BADF00D);

    const ObjTableView view;
    const int before = Reads();
    EXPECT_EQ(ReadU32(table + 8), 0x0BADF00Du);
    EXPECT_EQ(Reads() - before, 2);  // the failed read of the table, then the value
    // Changed behind the view's back: the new value shows up only if nothing of the failed read
    // was kept.
    Mem().SetU32(table + 8, 0x600DF00D);
    EXPECT_EQ(ReadU32(table + 8), 0x600DF00Du);
    EXPECT_EQ(Reads() - before, 3);  // no second try of the table
}

// The view follows the extension addresses stored in the table's records. When the targets lie
// near each other, it fetches everything from the first to the end of the last in one call.
TEST_F(ObjTableViewTest, ExtensionRecordsCloseTogetherComeFromOneReadOfTheirSpan) {
    const GameAddress first = game.ExtRecord(3);
    const GameAddress last = game.ExtRecord(200);
    // Only these two addresses are set here, in records 3 and 9, and they decide how far the span
    // reaches.
    Mem().SetU32(ObjRecordAddress(3) + ObjRecord::kExtAddress.Offset(), first.Value());
    Mem().SetU32(ObjRecordAddress(9) + ObjRecord::kExtAddress.Offset(), last.Value());
    Mem().SetU32(first, 0xA1A2A3A4);
    // The last four bytes of the last record, so a span ending at that record's start instead of
    // its end would fail.
    Mem().SetU32(last + ObjExtLayout::kSize - 4, 0xB1B2B3B4);

    const ObjTableView view;
    const int before = Reads();
    // Served by the table read, which has to come first because the span is worked out from these
    // addresses.
    EXPECT_EQ(ReadU32(ObjRecordAddress(3) + ObjRecord::kExtAddress.Offset()), first.Value());
    EXPECT_EQ(ReadU32(first), 0xA1A2A3A4u);
    EXPECT_EQ(ReadU32(last + ObjExtLayout::kSize - 4), 0xB1B2B3B4u);
    EXPECT_EQ(Reads() - before, 2);  // the table, then the span

    // Our writes keep it current; reads past the span go to the game.
    const std::array<std::uint8_t, 4> written{1, 2, 3, 4};
    EXPECT_TRUE(WriteGameMemory(first, written.data(), 4));
    EXPECT_EQ(ReadU32(first), 0x04030201u);
    EXPECT_EQ(Reads() - before, 2);
    Mem().SetU32(last + ObjExtLayout::kSize, 0xC1C2C3C4);
    EXPECT_EQ(ReadU32(last + ObjExtLayout::kSize), 0xC1C2C3C4u);
    // Half in the span, half past it: the bytes B2 B1 end the record and C4 C3 follow, which read
    // little-endian as 0xC3C4B1B2.
    EXPECT_EQ(ReadU32(last + ObjExtLayout::kSize - 2), 0xC3C4B1B2u);
    // The two reads past the span cost one call each, on top of the two before.
    EXPECT_EQ(Reads() - before, 4);
}

TEST_F(ObjTableViewTest, ExtensionRecordsFarApartComeFromOneReadOfManyRanges) {
    // Records 1 to 8 point into eight heap regions far apart, record 9 into
    // unmapped memory.
    game.SetExtLayout(sim::ExtLayout::kScattered);
    std::vector<GameAddress> exts;
    for (std::uint32_t k = 0; k < 8; ++k) {
        exts.push_back(game.ExtRecord(k));
        Mem().SetU32(ObjRecordAddress(1 + k) + ObjRecord::kExtAddress.Offset(), exts.back().Value());
        // The value carries k, so a mix-up between two records' bytes would be noticed.
        Mem().SetU32(exts.back() + ObjExtLayout::kSize - 4, 0xE0000000 + k);
    }
    const GameAddress unmapped = sim::kScatteredExtRecords + 0x80000;
    Mem().SetU32(ObjRecordAddress(9) + ObjRecord::kExtAddress.Offset(), unmapped.Value());

    const ObjTableView view;
    // Loads the table first, so the count below covers the extension records alone.
    ReadU32(Table());
    const int before = Reads();
    for (std::uint32_t k = 0; k < 8; ++k) EXPECT_EQ(ReadU32(exts[k] + ObjExtLayout::kSize - 4), 0xE0000000 + k) << k;
    // Eight regions, one call: the ranges are passed together rather than as one span across the
    // gaps.
    EXPECT_EQ(Reads() - before, 1);

    // An unreadable record fails alone and goes to the game at every read;
    // a read past a held record's end goes to the game.
    EXPECT_EQ(ReadU32(unmapped), 0u);
    EXPECT_EQ(ReadU32(unmapped), 0u);
    Mem().SetU32(exts[3] + ObjExtLayout::kSize, 0xC1C2C3C4);
    // The record ends in 00 E0, from 0xE0000003, and C4 C3 follow it, giving 0xC3C4E000.
    EXPECT_EQ(ReadU32(exts[3] + ObjExtLayout::kSize - 2), 0xC3C4E000u);
    // One call for the held records, two for the unreadable one and one for the read past the end.
    EXPECT_EQ(Reads() - before, 4);

    // Our writes keep every held record current.
    const std::array<std::uint8_t, 8> written{1, 2, 3, 4, 5, 6, 7, 8};
    // Starts four bytes before the record's end and runs four past it, so only 1 to 4 belong to
    // the held copy.
    EXPECT_TRUE(WriteGameMemory(exts[5] + ObjExtLayout::kSize - 4, written.data(), written.size()));
    EXPECT_EQ(ReadU32(exts[5] + ObjExtLayout::kSize - 4), 0x04030201u);
    EXPECT_EQ(Reads() - before, 4);
}

// HoldDataBlockRange only notes a range for the current scope; the bytes are fetched at the next
// read that needs them.
TEST_F(ObjTableViewTest, ADataBlockRangeAskedForComesFromOneReadAndFollowsWrites) {
    constexpr DataOffset kStart{0x10000};
    constexpr std::uint32_t kSize = 0x100;
    const GameAddress start = *ResolveDataOffset(kStart);
    Mem().SetU32(start, 0x11111111);
    Mem().SetU32(start + (kSize - 4), 0x22222222);

    // Outside a scope nothing is held.
    HoldDataBlockRange(kStart, kSize);
    int before = Reads();
    EXPECT_EQ(ReadU32(start), 0x11111111u);
    EXPECT_EQ(Reads() - before, 1);
    {
        const ObjTableView view;
        HoldDataBlockRange(kStart, kSize);
        HoldDataBlockRange(kStart, kSize);  // asked again: still the one read
        // Taken after both requests, so the single call counted below is made by the first read
        // and not by the requests.
        before = Reads();
        EXPECT_EQ(ReadU32(start), 0x11111111u);
        EXPECT_EQ(ReadU32(start + (kSize - 4)), 0x22222222u);
        EXPECT_EQ(Reads() - before, 1);

        const std::array<std::uint8_t, 4> bytes{1, 2, 3, 4};
        // Bytes 1 and 2 fall on the last two of the range, 3 and 4 just past it.
        EXPECT_TRUE(WriteGameMemory(start + (kSize - 2), bytes.data(), 4));  // across the end
        EXPECT_EQ(ReadGameValue<std::uint16_t>(start + (kSize - 2)), 0x0201);
        EXPECT_EQ(Reads() - before, 1);
        EXPECT_EQ(ReadU32(start + (kSize - 2)), 0x04030201u);  // straddles the end: from the game
        EXPECT_EQ(ReadU32(start + kSize), Mem().U32(start + kSize));
        // One call for the range, one for the straddling read and one for the read past the end.
        EXPECT_EQ(Reads() - before, 3);
    }
    // The scope has closed, so the held range is gone and this change must be visible.
    Mem().SetU32(start, 0x33333333);
    EXPECT_EQ(ReadU32(start), 0x33333333u);
}

// Ranges requested before the first read join the table's own read, so asking early saves a call.
TEST_F(ObjTableViewTest, DataBlockRangesAskedForBeforeTheTableComeWithItInOneRead) {
    const auto at = [](std::uint32_t offset) { return *ResolveDataOffset(DataOffset{offset}); };
    // Each range starts with its own offset plus one, for instance 0x20001 at 0x20000, so ranges
    // swapped within the combined read would be caught.
    for (const std::uint32_t offset : {0x10000u, 0x20000u, 0x30000u}) Mem().SetU32(at(offset), offset + 1);

    const ObjTableView view;
    HoldDataBlockRange(DataOffset{0x10000}, 0x100);
    HoldDataBlockRange(DataOffset{0x20000}, 0x100);
    const int before = Reads();
    // Fetches the table together with both requested ranges; the two reads after it cost nothing.
    ReadU32(Table());
    EXPECT_EQ(ReadU32(at(0x20000)), 0x20001u);
    EXPECT_EQ(ReadU32(at(0x10000)), 0x10001u);
    EXPECT_EQ(Reads() - before, 1);

    // One asked for later is read at its first read, and the others stay held.
    HoldDataBlockRange(DataOffset{0x30000}, 0x100);
    EXPECT_EQ(ReadU32(at(0x30000)), 0x30001u);
    EXPECT_EQ(ReadU32(at(0x30000) + 4), Mem().U32(at(0x30000) + 4));
    EXPECT_EQ(ReadU32(at(0x10000)), 0x10001u);
    // One more call for the late range. Its second read and the return to 0x10000 are both served
    // from what is held.
    EXPECT_EQ(Reads() - before, 2);
}

// The same rules as for data block ranges, with absolute addresses and several ranges passed in
// one request.
TEST_F(ObjTableViewTest, FixedRangesAskedForComeFromOneReadAndFollowWrites) {
    const std::array<GameRange, 2> ranges{GameRange{GameAddress{0xB714C0}, 0x24}, GameRange{GameAddress{0xCA4B00}, 0x100}};
    // The last four bytes of the first range, which is 0x24 long.
    Mem().SetU32(0xB714C0 + 0x20, 0x11111111);
    Mem().SetU32(0xCA4B00, 0x22222222);
    {
        const ObjTableView view;
        HoldGameRanges(ranges);
        HoldGameRanges(ranges);  // asked again: still one read
        const int before = Reads();
        EXPECT_EQ(ReadU32(GameAddress{0xB714C0 + 0x20}), 0x11111111u);
        EXPECT_EQ(ReadU32(GameAddress{0xCA4B00}), 0x22222222u);
        EXPECT_EQ(ReadU32(GameAddress{0xCA4B00 + 0x80}), 0u);
        EXPECT_EQ(Reads() - before, 1);

        const std::array<std::uint8_t, 4> bytes{1, 2, 3, 4};
        EXPECT_TRUE(WriteGameMemory(GameAddress{0xCA4B00}, bytes.data(), 4));
        EXPECT_EQ(ReadU32(GameAddress{0xCA4B00}), 0x04030201u);
        EXPECT_EQ(ReadU32(GameAddress{0xB714C0 + 0x22}), Mem().U32(0xB714C0 + 0x22));  // straddles the end
        // The straddling read starts at 0x22 of 0x24, so two of its bytes are not held and it
        // costs the second call.
        EXPECT_EQ(Reads() - before, 2);
    }
    Mem().SetU32(0xCA4B00, 0x33333333);
    EXPECT_EQ(ReadU32(GameAddress{0xCA4B00}), 0x33333333u);
}

// A nested scope borrows the outer one's table and must not drop it when it closes.
TEST_F(ObjTableViewTest, OnlyTheOutermostScopeServesAndReadsGoToTheGameAfterIt) {
    Mem().SetU32(Table(), 1);
    const int before = Reads();
    {
        const ObjTableView outer;
        EXPECT_EQ(ReadU32(Table()), 1u);
        {
            const ObjTableView inner;
            EXPECT_EQ(ReadU32(Table()), 1u);
        }
        // Still without a call, so the end of the inner scope left the held table alone.
        EXPECT_EQ(ReadU32(Table()), 1u);
        EXPECT_EQ(Reads() - before, 1);
    }
    Mem().SetU32(Table(), 2);
    EXPECT_EQ(ReadU32(Table()), 2u);
    // One call inside the scopes and one direct read after them.
    EXPECT_EQ(Reads() - before, 2);

    // A new scope reads the table anew.
    const ObjTableView next;
    EXPECT_EQ(ReadU32(Table()), 2u);
    EXPECT_EQ(Reads() - before, 3);
}

TEST_F(ObjTableViewTest, AScopeOpenedWithoutAGameDoesNothing) {
    // Must come before the view is built: whether a scope is active is settled when it opens.
    CloseHandle();
    const ObjTableView view;
    EXPECT_EQ(ReadU32(Table()), 0u);
    OpenHandle();
    Mem().SetU32(Table(), 7);
    const int before = Reads();
    EXPECT_EQ(ReadU32(Table()), 7u);
    EXPECT_EQ(ReadU32(Table()), 7u);
    // Two calls for two reads: the scope stays inactive even though the game came back during its
    // lifetime.
    EXPECT_EQ(Reads() - before, 2);
}

}  // namespace
