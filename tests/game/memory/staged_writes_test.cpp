/*
 * Checks the StagedWrites scope, which gathers writes in an image of the touched pages and sends
 * them to the game when the outermost scope ends. Until then reads see the staged bytes while the
 * game's memory stays unchanged. At the end the image is compared with what the game holds, and
 * only pages that differ are written, each as one run from its first to its last differing byte.
 * An ImmediateWrites scope suspends the staging, and an ObjTableView opened around it has to stay
 * in step with both.
 */
#include "game/memory/staged_writes.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/records/chara_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

// Inside a staging scope the result of WriteU8 only says that the write was taken into the image.
// Whether the game accepts it shows at the end.
class StagedWritesTest : public sim::AttachedGameTest {
protected:
    bool WriteU8(GameAddress at, std::uint8_t value) { return WriteGameValue(GameValueAt<std::uint8_t>(at), value); }
    std::uint8_t ReadU8(GameAddress at) { return ReadGameValue<std::uint8_t>(at); }
};

TEST_F(StagedWritesTest, WritesReachTheGameAtTheEndWhereTheyDiffer) {
    // The last bytes of a page: reads run on into the next one.
    const GameAddress at{(game.WorkArea().Value() | 0xFFF) - 7};
    // Eight bytes on this page and two, 9 and 10, on the next.
    Mem().SetBytes(at, std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    game.ClearWriteLog();
    {
        const StagedWrites staged;
        WriteU8(at, 0x55);
        WriteU8(at, 1);      // back to what the game holds
        WriteU8(at + 2, 3);  // what it holds already
        WriteU8(at + 7, 0x66);
        WriteU8(at + 7, 0x77);  // the last value counts
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ(Mem().U8(at + 7), 8);
        EXPECT_EQ(ReadU8(at + 7), 0x77);
        std::array<std::uint8_t, 4> across{};
        // Joins three sources: 7 is unchanged on the staged page, 0x77 is staged, and 9 and 10
        // come from a page nobody wrote to.
        ASSERT_TRUE(ReadGameMemory(at + 6, across.data(), 4));
        EXPECT_EQ(across, (std::array<std::uint8_t, 4>{7, 0x77, 9, 10}));
        {
            const StagedWrites inner;  // an inner scope stages into the same image
            WriteU8(at + 1, 0x22);
        }
        EXPECT_TRUE(Writes().empty());
    }
    // Bytes 0 and 7 were each written twice, but byte 0 ended at its old value. The run therefore
    // starts at at + 1, and the unchanged 3 to 7 go along to keep it one write.
    EXPECT_EQ(Writes(), (std::vector<Write>{{at.Value() + 1, {0x22, 3, 4, 5, 6, 7, 0x77}}}));
    EXPECT_EQ(Mem().Bytes(at, 8), (std::vector<std::uint8_t>{1, 0x22, 3, 4, 5, 6, 7, 0x77}));
}

// Writing alone needs no read. The comparison at the end does, and it fetches all written pages
// together.
TEST_F(StagedWritesTest, PagesWrittenAreReadInOneCallAtTheEnd) {
    const GameAddress first{game.WorkArea().Value() & ~0xFFFu};
    game.ClearWriteLog();
    const int reads = game.Proc().readCalls;
    {
        const StagedWrites staged;
        // A step of 0x2000 leaves an untouched page between each pair, so the pages cannot be
        // joined into one range.
        for (std::uint32_t page = 0; page < 4; ++page) WriteU8(first + page * 0x2000 + 5, 0x5A);
        EXPECT_EQ(ReadU8(first + 5), 0x5A);  // written: no call
        EXPECT_EQ(game.Proc().readCalls, reads);
    }
    EXPECT_EQ(game.Proc().readCalls, reads + 1);
    // One write per page, since the changed bytes lie on pages that do not touch.
    EXPECT_EQ(Writes().size(), 4u);
    EXPECT_EQ(Mem().U8(first + 0x6005), 0x5A);
}

// Asking for a byte that was not written forces the page to be loaded, and the other staged pages
// are loaded with it.
TEST_F(StagedWritesTest, AReadAfterAWriteReadsEveryPageStagedInOneCall) {
    const GameAddress first{game.WorkArea().Value() & ~0xFFFu};
    Mem().SetBytes(first + 0x2006, std::vector<std::uint8_t>{3});
    const int reads = game.Proc().readCalls;
    {
        const StagedWrites staged;
        WriteU8(first + 5, 1);
        WriteU8(first + 0x2005, 2);
        // Next to the written byte but not itself written, so the image alone cannot answer.
        EXPECT_EQ(ReadU8(first + 0x2006), 3);
        EXPECT_EQ(ReadU8(first + 6), Mem().U8(first + 6));
        EXPECT_EQ(game.Proc().readCalls, reads + 1);
    }
    // The end needs no further call, because the pages read earlier already serve for the
    // comparison.
    EXPECT_EQ(game.Proc().readCalls, reads + 1);
    EXPECT_EQ(Mem().U8(first + 0x2005), 2);
}

TEST_F(StagedWritesTest, MemoryThatCannotBeReadIsWrittenAtTheEndUncompared) {
    // Mapped less than a page: the page cannot be read whole.
    const GameAddress small{0x06000010};
    Mem().Map(small, 16, 0);
    const GameAddress unmapped{0x7F000000};
    const std::array<std::uint8_t, 2> bytes{7, 7};
    const int failed = game.Proc().failedWrites;
    game.ClearWriteLog();
    {
        const StagedWrites staged;
        // Accepted although its page cannot be loaded; the written bytes are remembered on their
        // own.
        EXPECT_TRUE(WriteGameMemory(small + 2, bytes.data(), 2));
        // Overlaps the write before it by one byte. Together they cover small + 2 to small + 4 and
        // leave as one write of three bytes.
        EXPECT_TRUE(WriteGameMemory(small + 3, bytes.data(), 2));
        EXPECT_EQ(ReadU8(small + 4), 7);
        // Also reported as taken. The failure appears only in the count checked after the scope.
        EXPECT_TRUE(WriteGameMemory(unmapped, bytes.data(), 2));
        EXPECT_TRUE(Writes().empty());
    }
    EXPECT_EQ(Writes(), (std::vector<Write>{{small.Value() + 2, {7, 7, 7}}}));
    EXPECT_EQ(game.Proc().failedWrites, failed + 1);
}

TEST_F(StagedWritesTest, AFailedWriteAtTheEndFailsAsADirectOneDoes) {
    const GameAddress locked{0x06100000};
    // The last argument makes the region refuse writes while it stays readable.
    Mem().Map(locked, 0x1000, 0, true);
    const int failed = game.Proc().failedWrites;
    {
        const StagedWrites staged;
        EXPECT_TRUE(WriteU8(locked + 5, 9));
        EXPECT_EQ(ReadU8(locked + 5), 9);
    }
    EXPECT_EQ(game.Proc().failedWrites, failed + 1);
    EXPECT_EQ(Mem().U8(locked + 5), 0);
    // With the scope gone the staged 9 is gone too, and reads show what the game really holds.
    EXPECT_EQ(ReadU8(locked + 5), 0);
}

TEST_F(StagedWritesTest, ImmediateWritesReachTheGameAtOnceAndTellAFailure) {
    const GameAddress at{game.WorkArea().Value() + 0x10};
    const GameAddress locked{0x06100000};
    Mem().Map(locked, 0x1000, 0, true);
    Mem().SetBytes(at, std::vector<std::uint8_t>{0, 4, 0});
    game.ClearWriteLog();
    {
        const StagedWrites staged;
        // Loads the page before the immediate write, which must then update this loaded image as
        // well as the game.
        EXPECT_EQ(ReadU8(at + 1), 4);  // the page read into the image
        WriteU8(at, 1);
        {
            const ImmediateWrites immediate;
            EXPECT_TRUE(WriteU8(at + 1, 2));
            // The result comes from the game itself here, unlike the staged write to the same kind
            // of region, which reports success.
            EXPECT_FALSE(WriteU8(locked + 5, 9));
        }
        // The byte staged at at is still waiting: an immediate write does not push earlier staged
        // ones out.
        EXPECT_EQ(Writes(), (std::vector<Write>{{at.Value() + 1, {2}}}));
        EXPECT_EQ(ReadU8(at + 1), 2);
        // With at and at + 2 both staged, the closing write is one run over all three bytes.
        WriteU8(at + 2, 3);  // staged again
        EXPECT_EQ(Mem().U8(at + 2), 0);
    }
    // The immediate byte is not written twice.
    EXPECT_EQ(Writes(), (std::vector<Write>{{at.Value() + 1, {2}}, {at.Value(), {1, 2, 3}}}));
    EXPECT_EQ(Mem().U8(locked + 5), 0);
}

// The view is opened first and the staging scope inside it, so the staged bytes are sent while the
// view is still holding the table.
TEST_F(StagedWritesTest, ReadsThroughTheTicksViewSeeTheStagedBytes) {
    const GameAddress record = ObjRecordAddress(300);
    game.Monster(300, 40).Hp(20);
    const ObjTableView view;
    // Makes the view hold the table with the old value 20, which the staged one must then cover.
    EXPECT_EQ(ReadGameValue(record + CharaRecord::kHp), 20);
    {
        const StagedWrites staged;
        WriteGameValue(record + CharaRecord::kHp, 99);
        ObjRecordBuffer buffer{};
        // A whole record read at once, so the staged bytes have to be laid over a larger block
        // taken from the view.
        ASSERT_TRUE(ReadObjRecord(record, buffer));
        EXPECT_EQ(ConstObjView(buffer)[CharaRecord::kHp], 99);
        EXPECT_EQ(Mem().Get(record + CharaRecord::kHp), 20);
    }
    EXPECT_EQ(Mem().Get(record + CharaRecord::kHp), 99);
    EXPECT_EQ(ReadGameValue(record + CharaRecord::kHp), 99);  // the view took the write
}

}  // namespace
