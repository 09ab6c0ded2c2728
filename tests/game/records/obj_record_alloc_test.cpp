/*
 * Checks how a free record is found in the simulated game's object table and how a record is freed
 * again. A search fills the caller's buffer from the snapshot's item template and returns an
 * address, but writes nothing to the game, so a record stays free until its type word is written.
 * Within one table view, later searches depend on earlier ones and on the writes made in between.
 * Expectations rest on returned addresses, the write log and the read and write call counts.
 */
#include "game/records/obj_record_alloc.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cstdint>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/snapshot/game_snapshot.h"
#include "support/attached_game.h"

using namespace game;

namespace {

class ObjTableAlloc : public sim::AttachedGameTest {
protected:
    void SetUp() override {
        auto& itemTemplate = TheGameSnapshot().itemRecordTemplate;
        // The cast wraps the pattern at 256, so byte 1 is 13 and byte 36 is 258 - 256 = 2. Varied
        // bytes make an incomplete template copy show.
        for (std::size_t i = 0; i < itemTemplate.size(); ++i) itemTemplate[i] = static_cast<std::uint8_t>(i * 7 + 6);
        itemTemplate[0] = 6;
    }
    // Every record used except the listed ones.
    void FreeOnly(const std::vector<std::uint32_t>& freeRecords) {
        // Filling comes first; in the other order this loop would occupy the listed records again.
        for (std::uint32_t i = 0; i < 512; ++i) game.Item(i);
        for (std::uint32_t i : freeRecords) game.Free(i);
    }
};

TEST_F(ObjTableAlloc, SearchesFrom300ThenWrapsToZero) {
    struct Case {
        std::vector<std::uint32_t> freeRecords;
        std::uint32_t expected;  // record index, 0 = none
        // Decides the expectation, since index 0 is also the table's first record.
        bool found;
    };
    // With 17 and 400 free the search meets 400 first; with 299 and 511 it runs to the last record
    // before it wraps.
    const Case cases[] = {
        {{5}, 5, true},
        {{17, 400}, 400, true},
        {{299, 511}, 511, true},
        {{300}, 300, true},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        FreeOnly(c.freeRecords);
        std::array<std::uint8_t, 512> record{};
        const GameAddress address = AllocFreeObjRecord(record);
        EXPECT_EQ(address, c.found ? game.Record(c.expected) : GameAddress{}) << "expected record " << c.expected;
        // Holds for the full table too: the buffer gets the template even when no address is
        // returned.
        EXPECT_EQ(record, TheGameSnapshot().itemRecordTemplate);
    }
    EXPECT_TRUE(game.WriteLog().empty());
}

// In one tick's view, staged or not, a search starts where the last one found a free record, unless a write
// since freed a record before it: the records found are those a search from 300 finds.
TEST_F(ObjTableAlloc, SearchesOfOneTickGoOnFromTheLastFreeRecordFound) {
    for (const bool staging : {false, true}) {
        SCOPED_TRACE(staging ? "staged" : "written at once");
        FreeOnly({310, 320, 330, 340});
        // Created anew in each pass, so the second pass starts from 300 again and also expects 310
        // first.
        const ObjTableView view;
        std::optional<StagedWrites> staged;
        if (staging) staged.emplace();
        std::array<std::uint8_t, 512> record{};
        // Marks the found record as used; without this write the next search would return it
        // again. The zero address is skipped, as there is no record to mark.
        const auto take = [&] {
            const GameAddress address = AllocFreeObjRecord(record);
            if (!address.IsZero()) WriteGameValue(address + ObjRecord::kTypeWord, std::uint16_t{6});
            return address;
        };
        EXPECT_EQ(take(), game.Record(310));
        EXPECT_EQ(take(), game.Record(320));
        // Not taken: found again.
        EXPECT_EQ(AllocFreeObjRecord(record), game.Record(330));
        EXPECT_EQ(take(), game.Record(330));
        // A record before the last found freed, whole or by its type word.
        WriteObjRecord(game.Record(305), std::array<std::uint8_t, 512>{0xFF, 0xFF});
        EXPECT_EQ(take(), game.Record(305));
        FreeObjRecord(game.Record(315));
        EXPECT_EQ(take(), game.Record(315));
        // 310, 320 and 330 were taken above, so 340 is the last one left.
        EXPECT_EQ(take(), game.Record(340));
        EXPECT_EQ(take(), GameAddress{});
        EXPECT_EQ(take(), GameAddress{});
        // With none free, one freed below 300 is found by the search that wraps, and one above by the first.
        FreeObjRecord(game.Record(12));
        EXPECT_EQ(take(), game.Record(12));
        FreeObjRecord(game.Record(500));
        EXPECT_EQ(take(), game.Record(500));
        EXPECT_EQ(take(), GameAddress{});
    }
}

TEST_F(ObjTableAlloc, A0xFFTypeWithoutTheSecondMarkerByteIsNotFree) {
    FreeOnly({});
    // Stored low byte first, this gives FF 00, while record 330 gets FF FF. A test of the first
    // byte alone would stop at 320.
    Mem().SetU16(game.Record(320), 0x00FF);
    Mem().SetU16(game.Record(330), 0xFFFF);
    std::array<std::uint8_t, 512> record{};
    EXPECT_EQ(AllocFreeObjRecord(record), game.Record(330));
}

TEST_F(ObjTableAlloc, NoTemplateGivesZeroAndLeavesEverythingAlone) {
    // A zero first byte means there is no template, although the rest of the pattern is still
    // there.
    TheGameSnapshot().itemRecordTemplate[0] = 0;
    std::array<std::uint8_t, 512> record{};
    record.fill(0xAB);
    const int readsBefore = game.Proc().readCalls;
    EXPECT_EQ(AllocFreeObjRecord(record), GameAddress{});
    EXPECT_EQ(record[1], 0xAB);
    EXPECT_EQ(game.Proc().readCalls, readsBefore);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ObjTableAlloc, NoProcessHandleFindsNothing) {
    CloseHandle();
    std::array<std::uint8_t, 512> record{};
    EXPECT_EQ(AllocFreeObjRecord(record), GameAddress{});
    EXPECT_EQ(game.Proc().readCalls, 0);
}

TEST_F(ObjTableAlloc, FreeingWritesExactlyTheTwoMarkerBytes) {
    const GameAddress address = game.Record(42);
    for (std::uint32_t i = 0; i < 512; ++i) Mem().SetU8(address + i, static_cast<std::uint8_t>(i + 1));
    // 0x40000 is 512 records of 512 bytes, so a stray write to a neighbouring record would show as
    // well.
    const auto before = Mem().Bytes(game.ObjTable(), 0x40000);

    EXPECT_TRUE(FreeObjRecord(address));

    // Both marker bytes go out in a single write.
    ASSERT_EQ(game.WriteLog().size(), 1u);
    EXPECT_EQ(game.WriteLog()[0].address, address.Value());
    EXPECT_EQ(game.WriteLog()[0].bytes, (std::vector<std::uint8_t>{0xFF, 0xFF}));
    auto expected = before;
    expected[42 * 512] = 0xFF;
    expected[42 * 512 + 1] = 0xFF;
    EXPECT_EQ(Mem().Bytes(game.ObjTable(), 0x40000), expected);
}

TEST_F(ObjTableAlloc, FreeingWithoutProcessHandleWritesNothing) {
    CloseHandle();
    EXPECT_FALSE(FreeObjRecord(game.Record(42)));
    EXPECT_EQ(game.Proc().writeCalls, 0);
}

}  // namespace
