/*
 * Runs three routines that write to the game's object table and checks both the memory and the
 * write log, so writing bytes the game already holds can fail a test. Changes made through Mem()
 * do not show up in the log, which lets a test set up memory and still expect only the routine's
 * own writes.
 */
#include "game/patches/work_area_routines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/records/inventory_mirror.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

class WorkAreaRoutines : public sim::AttachedGameTest {
protected:
    std::uint32_t Table() { return game.ObjTable().Value(); }
};

TEST_F(WorkAreaRoutines, DungeonStateBytesStayInsideTheRecord) {
    const std::uint32_t start = Table() + 0x158E;
    const std::uint32_t nextRecord = game.Record(ObjTable::kDungeonStateRecord + 1).Value();
    ASSERT_EQ(nextRecord - start, 114u);
    // Covers a short run, one that fills the rest of the record exactly, and one that is 16 bytes
    // too long.
    for (const std::uint32_t count : {3u, 114u, 130u}) {
        Mem().Fill(start, 114, 0x00);
        game.ClearWriteLog();
        // These 16 guard bytes are just where the run of 130 would spill over: 130 - 114 = 16.
        Mem().Fill(nextRecord, 16, 0xAB);
        std::vector<std::uint8_t> bytes(count);
        // The values run from 1 to at most 130, so none equals the zero fill and the whole run is
        // expected as one write.
        for (std::uint32_t k = 0; k < count; ++k) bytes[k] = static_cast<std::uint8_t>(k + 1);

        WriteDungeonStateBytes158E(Data::Array<std::uint8_t>(bytes));

        bytes.resize(std::min(count, 114u));
        EXPECT_EQ(Writes(), (std::vector<Write>{{start, bytes}})) << count;
        EXPECT_EQ(Mem().Bytes(nextRecord, 16), std::vector<std::uint8_t>(16, 0xAB)) << count;
    }
    // Only the bytes the record does not hold yet.
    game.ClearWriteLog();
    // The record still starts with 1, 2, 3 from the loop, so only the middle byte differs.
    WriteDungeonStateBytes158E(Data::Array<std::uint8_t>(std::vector<std::uint8_t>{1, 9, 3}));
    EXPECT_EQ(Writes(), (std::vector<Write>{{start + 1, {9}}}));
    game.ClearWriteLog();
    WriteDungeonStateBytes158E({});
    EXPECT_TRUE(Writes().empty());
}

TEST_F(WorkAreaRoutines, ClearsWorkByte404BC) {
    Mem().SetU8(Table() + 0x404BC, 7);
    ClearWorkByte404BC();
    EXPECT_EQ(Writes(), (std::vector<Write>{{Table() + 0x404BC, {0}}}));
}

TEST_F(WorkAreaRoutines, ItemCountsOfTheInventoryAndOfMarkedItemRecords) {
    // Items 300 and 301 make the inventory count 2. Items 301 and 302 make the marked count 2,
    // because their place state has bit 0x10; 303 has only 0x01.
    game.Item(300).Kind(387).InInventory(0);
    game.Item(301).Kind(390).InInventory(4).PlaceState(0x10);
    game.Item(302).Kind(390).PlaceState(0x11);
    game.Item(303).Kind(390).PlaceState(0x01);
    // Not item records, or not with a type word of 6.
    game.Trap(304, 3).PlaceState(0x10);
    game.Monster(305, 57).PlaceState(0x10);
    game.Item(306).Kind(390).PlaceState(0x10).Set(ObjRecord::kFreeMarkerByte, 1);
    // Done before the read counter is saved, so that the mirror's own reads are not charged to
    // WriteItemCounts.
    ReadInventoryMirror();
    const int reads = game.Proc().readCalls;

    WriteItemCounts();

    EXPECT_EQ(Mem().U16(Table() + 0x404C6), 2);
    EXPECT_EQ(Mem().U16(Table() + 0x404C8), 2);
    EXPECT_EQ(game.Proc().readCalls - reads, 1);
    // Both counts in one write; counts the game holds already cost none.
    EXPECT_EQ(Writes().size(), 1u);
    game.ClearWriteLog();
    WriteItemCounts();
    EXPECT_TRUE(Writes().empty());
    Mem().SetU16(Table() + 0x404C8, 5);
    WriteItemCounts();
    // The count is two bytes wide, but its high byte is 0 already, so the write is one byte long.
    EXPECT_EQ(Writes(), (std::vector<Write>{{Table() + 0x404C8, {2}}}));
}

}  // namespace
