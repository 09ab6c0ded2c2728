/*
 * Tests operations on items that hold others or are held: listing and removing inventory items,
 * emptying, compacting and merging pots, cursing, and setting what a character holds. Some
 * functions change a local buffer of a record while others write to the simulated game, so the
 * tests check buffers and write log separately. A freed record is one whose leading 16-bit type
 * reads 0xFFFF. Tests that list or curse items call ReadInventoryMirror once the inventory is set
 * up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/appearance_names.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "item_records_fixture.h"
#include "support/attached_game.h"

using namespace game;

namespace {

class InventoryPotsTest : public sim::ItemRecordsTest {
protected:
    // This byte acts as the inventory limit: 20 leaves room for the items added here, and
    // NotifiesOnlyWhenTheItemWasAdded lowers it to 1 to make an add fail.
    InventoryPotsTest() { game.Mem().Set(GameValueAt<std::uint8_t>(*ResolveDataOffset(DataOffset{0xCE6F3})), 20); }
    // Zeroes the whole record, so that contents or held slots left by one merge case cannot reach
    // the next.
    void ClearRecord(std::uint32_t index) {
        const ObjRecordBuffer zeros{};
        game.Mem().SetBytes(game.Record(index).Value(), zeros);
    }
    static std::vector<std::uint8_t> U32(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 24)};
    }
};

TEST_F(InventoryPotsTest, ListsAPotsContentsBeforeThePot) {
    const GameAddress a = game.Item(310).Kind(5).Address();
    const GameAddress b = game.Item(311).Kind(6).Address();
    const GameAddress pot = game.Item(300).Kind(390).Contents({a, b}).InInventory(0).Address();
    const GameAddress sword = game.Item(301).Kind(5).InInventory(1).Address();
    ReadInventoryMirror();
    // Kind 0 lists items of every kind. With a kind given, a pot's contents are matched on their
    // own: 5 finds the item inside the pot and the sword, but not the pot.
    EXPECT_EQ(ListInventoryItems(0, PotContents::kLeaveOut), (std::vector<GameAddress>{pot, sword}));
    EXPECT_EQ(ListInventoryItems(0, PotContents::kInclude), (std::vector<GameAddress>{a, b, pot, sword}));
    EXPECT_EQ(ListInventoryItems(5, PotContents::kInclude), (std::vector<GameAddress>{a, sword}));
    EXPECT_EQ(CountInventoryItemsOfKind(6), 1);
}

TEST_F(InventoryPotsTest, EmptyTsuboFreesItsContentsAndGivesTheirPlacesBack) {
    const GameAddress a = game.Item(310).Kind(5).Address();
    const GameAddress b = game.Item(311).Kind(5).Address();
    const GameAddress c = game.Item(312).Kind(5).Address();
    game.Item(300).Kind(390).Number(2).Contents({a, b, c});
    ObjRecordBuffer buffer = Record(game.Record(300));
    const ObjView pot(buffer);
    game.ClearWriteLog();
    EmptyTsubo(pot);
    // Freeing writes 0xFFFF to the type of each content, and nothing else reaches the game: the
    // pot's own changes stay in the buffer. Each content gives one place back, so the number goes
    // from 2 to 2 + 3 = 5.
    EXPECT_EQ(Writes(), (std::vector<Write>{{a.Value(), {0xFF, 0xFF}}, {b.Value(), {0xFF, 0xFF}},
                                           {c.Value(), {0xFF, 0xFF}}}));
    EXPECT_EQ(pot[ItemRecord::kPotCount], 0);
    EXPECT_EQ(GetItemNumber(pot), 5);
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(pot[ItemRecord::kPotContents[k]], 0u);
}

TEST_F(InventoryPotsTest, CompactWritesTheFortyBytesOnlyWhenSomethingMoved) {
    const GameAddress a = game.Item(310).Kind(5).Address();
    const GameAddress b = game.Item(311).Kind(5).Address();
    const GameAddress pot = game.Item(300).Kind(390).Address();
    ObjRecordBuffer buffer{};
    const ObjView view(buffer);
    // Entries 1 and 3 move up to 0 and 1 in their order, and the ten 4-byte entries go out as one
    // 40-byte write at offset 192. The view is updated too, so the second call finds nothing to
    // move.
    view.Set(ItemRecord::kPotContents[1], a.Value());
    view.Set(ItemRecord::kPotContents[3], b.Value());
    game.ClearWriteLog();
    EXPECT_TRUE(CompactContainerContents(pot, view));
    std::vector<std::uint8_t> forty = U32(a.Value());
    const std::vector<std::uint8_t> second = U32(b.Value());
    forty.insert(forty.end(), second.begin(), second.end());
    forty.resize(40, 0);
    EXPECT_EQ(Writes(), (std::vector<Write>{{pot.Value() + 192, forty}}));
    game.ClearWriteLog();
    EXPECT_FALSE(CompactContainerContents(pot, view));
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(InventoryPotsTest, HostileListsFreeOnlyTableRecords) {
    const GameAddress inside = game.Item(310).Kind(5).Address();
    const GameAddress outside = game.WorkArea() + 0x800;
    // The count of 300 set below is bounded by the ten slots, so the number becomes 1 + 10 = 11.
    // Entries that are not object table records are not freed, since the two-byte write would land
    // in other memory.
    const GameAddress pot = game.Item(300).Kind(390).Number(1).Contents({inside, outside, GameAddress(0x1234)}).Address();
    game.Mem().Set(pot + ItemRecord::kPotCount, 300);
    // An inventory entry and a held slot that point into the work area.
    game.Mem().SetU32(game.Record(9) + 192, outside.Value());
    ObjRecordBuffer potBuffer = Record(pot);
    game.ClearWriteLog();
    EmptyTsubo(ObjView(potBuffer));
    EXPECT_EQ(Writes(), (std::vector<Write>{{inside.Value(), {0xFF, 0xFF}}}));
    EXPECT_EQ(ObjView(potBuffer)[ItemRecord::kPotCount], 0);
    EXPECT_EQ(GetItemNumber(ObjView(potBuffer)), 11);

    game.ClearWriteLog();
    EXPECT_EQ(RemoveInventoryItem(0), outside);  // taken off the list, not freed
    EXPECT_EQ(Writes(), (std::vector<Write>{{game.Record(9).Value() + 192, U32(0)}}));

    ObjRecordBuffer charaBuffer{};
    const ObjView chara(charaBuffer);
    chara.Set(CharaRecord::kHeldItems[0], outside.Value());
    game.ClearWriteLog();
    // A null item empties the slot. The old address lies in the work area, so it is dropped
    // without a freeing write.
    EXPECT_TRUE(SetCharaHeldItem(nullptr, HeldMark::kNone, 1, chara));
    EXPECT_TRUE(game.WriteLog().empty());
    EXPECT_EQ(chara[CharaRecord::kHeldItems[0]], 0u);
}

struct MergeCase {
    TsuboMergeMode mode;
    std::uint16_t kind;
    // P: contents a, capacity b; Q: contents c, capacity d.
    std::int32_t a, b, c, d;
    bool merges;
    std::uint16_t count;  // P's count (the water for the jar) after
    // P's number at offset 140. This and count are compared only for cases that merge.
    std::int32_t capacity;
};

TEST_F(InventoryPotsTest, MergeModes) {
    // Emptying turns contents back into places: for kEmpty 2 + 3 + 1 + 6 = 12 is cut to 10, while
    // kEmptyIfFits refuses 2 + 3 + 1 + 5 = 11. kEmptyNoRoom leaves capacity 0, and kEmptyPots
    // refuses when P holds something. kJoin adds contents and capacities separately and refuses
    // more contents than the ten slots take. kWaterJars merges kind 399 but not 390.
    const MergeCase cases[] = {
        {TsuboMergeMode::kEmpty, 390, 2, 3, 1, 6, true, 0, 10},
        {TsuboMergeMode::kEmptyNoRoom, 390, 2, 3, 1, 2, true, 0, 0},
        {TsuboMergeMode::kEmptyPots, 390, 0, 3, 0, 4, true, 0, 7},
        {TsuboMergeMode::kEmptyPots, 390, 1, 3, 0, 4, false, 1, 3},
        {TsuboMergeMode::kEmptyIfFits, 390, 2, 3, 1, 2, true, 0, 8},
        {TsuboMergeMode::kEmptyIfFits, 390, 2, 3, 1, 5, false, 2, 3},
        {TsuboMergeMode::kJoin, 390, 2, 3, 1, 2, true, 3, 5},
        {TsuboMergeMode::kJoin, 390, 8, 0, 8, 0, false, 8, 0},  // sixteen contents
        {TsuboMergeMode::kWaterJars, 390, 2, 3, 1, 2, false, 2, 3},
        {TsuboMergeMode::kWaterJars, 399, 2, 3, 1, 2, true, 0, 8},
    };
    for (const MergeCase& c : cases) {
        for (const std::uint32_t index : {300u, 301u, 320u}) ClearRecord(index);
        const auto contents = [&](std::uint32_t first, std::int32_t n) {
            std::vector<GameAddress> items;
            for (std::int32_t k = 0; k < n; ++k) items.push_back(game.Item(first + k).Kind(5).Address());
            return items;
        };
        // The water jar keeps water, not records.
        const bool jar = c.kind == 399;
        const std::vector<GameAddress> pItems = contents(400, jar ? 0 : c.a);
        const std::vector<GameAddress> qItems = contents(420, jar ? 0 : c.c);
        const GameAddress p = game.Item(300).Kind(c.kind).Number(c.b).Address();
        const GameAddress q = game.Item(301).Kind(c.kind).Number(c.d).Address();
        if (jar) {
            game.Mem().SetU16(p + 404, static_cast<std::uint16_t>(c.a));
            game.Mem().SetU16(q + 404, static_cast<std::uint16_t>(c.c));
        } else {
            for (std::size_t k = 0; k < pItems.size(); ++k) game.Mem().SetU32(p + 192 + 4 * k, pItems[k].Value());
            for (std::size_t k = 0; k < qItems.size(); ++k) game.Mem().SetU32(q + 192 + 4 * k, qItems[k].Value());
            game.Mem().SetU16(p + 470, static_cast<std::uint16_t>(c.a));
            game.Mem().SetU16(q + 470, static_cast<std::uint16_t>(c.c));
        }
        const GameAddress monster = game.Monster(320, 123).Address();
        ObjRecordBuffer charaBuffer{};
        const ObjView chara(charaBuffer);
        chara.Set(CharaRecord::kHeldItems[0], p.Value());
        chara.Set(CharaRecord::kHeldItems[1], q.Value());
        // The monster's record in the game names Q as well. A merge has to clear this and the
        // buffer's slot, or both would point to a freed record.
        game.Mem().SetU32(monster + 228, q.Value());
        game.ClearWriteLog();

        EXPECT_EQ(MergeHeldTsubos(chara, monster, c.mode), c.merges) << static_cast<int>(c.mode) << " " << c.kind;
        if (!c.merges) {
            EXPECT_TRUE(game.WriteLog().empty()) << static_cast<int>(c.mode);
            continue;
        }
        const std::uint32_t countAt = jar ? 404 : 470;
        EXPECT_EQ(Mem().U16(p + countAt), c.count) << static_cast<int>(c.mode);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(p + 140)), c.capacity) << static_cast<int>(c.mode);
        EXPECT_EQ(Mem().U16(q), 0xFFFF);
        EXPECT_EQ(Mem().U32(monster + 228), 0u);
        EXPECT_EQ(chara[CharaRecord::kHeldItems[1]], 0u);
        // Joined contents move; emptied ones are freed.
        for (const GameAddress moved : qItems) {
            EXPECT_EQ(Mem().U16(moved), c.mode == TsuboMergeMode::kJoin ? ObjType::kItem : 0xFFFF) << static_cast<int>(c.mode) << " " << c.kind;
        }
        if (c.mode == TsuboMergeMode::kJoin) {
            // Offset 200 is entry (200 - 192) / 4 = 2: P had two contents, so Q's first one
            // follows them.
            EXPECT_EQ(Mem().U32(p + 200), qItems[0].Value());
        }
    }
}

TEST_F(InventoryPotsTest, CursesOnlyItemsNeitherCursedNorMarked) {
    const GameAddress plain = game.Item(300).Kind(5).InInventory(0).Address();
    const GameAddress cursed = game.Item(301).Kind(5).InInventory(1).Address();
    const GameAddress marked = game.Item(302).Kind(5).InInventory(2).Address();
    const GameAddress blessed = game.Item(303).Kind(5).InInventory(3).Address();
    game.Mem().SetU8(cursed + 97, ItemRecord::kFlagCursed);
    game.Mem().SetU16(marked + 450, ItemRecord::kFlags2Marked);
    game.Mem().SetU8(blessed + 97, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified);
    ReadInventoryMirror();
    game.ClearWriteLog();
    // Five are asked for but only plain and blessed qualify, so both are hit whatever the random
    // choice. The curse replaces the blessing and keeps the identified bit; the two skipped items
    // get no write.
    CurseRandomInventoryItems(5);
    EXPECT_EQ(Mem().U8(plain + 97), ItemRecord::kFlagCursed);
    EXPECT_EQ(Mem().U8(blessed + 97), ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified);
    EXPECT_EQ(game.WriteLog().size(), 2u);  // one byte each
}

TEST_F(InventoryPotsTest, NotifiesOnlyWhenTheItemWasAdded) {
    std::vector<GameAddress> notified;
    AddNewItemAndNotify(393, ItemRecord::kFlagIdentified, 2, [&](GameAddress at) { notified.push_back(at); });
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(Mem().U16(notified[0] + 336), 393);
    // With one item already added, a limit of 1 makes the second add fail, and the callback is not
    // run.
    game.Mem().Set(GameValueAt<std::uint8_t>(*ResolveDataOffset(DataOffset{0xCE6F3})), 1);
    AddNewItemAndNotify(393, 0, 2, [&](GameAddress at) { notified.push_back(at); });
    EXPECT_EQ(notified.size(), 1u);
}

TEST_F(InventoryPotsTest, MainHeldItemIsMarkedAndEquipmentIsNot) {
    ObjRecordBuffer charaBuffer{};
    const ObjView chara(charaBuffer);
    ASSERT_TRUE(SetCharaMainHeldItem(390, 0, 3, chara));
    const GameAddress held = GetCharaHeldItemAddress(chara);
    EXPECT_EQ(chara[CharaRecord::kHeldItems[0]], held.Value());
    // The mark lives in the item's record, so when the equipment below takes over that record, the
    // byte has to go back to 0.
    EXPECT_EQ(Mem().U8(held + 499), 1);
    ASSERT_TRUE(SetCharaMainHeldEquip(5, 1, 0, 16, {37, 37}, chara));
    EXPECT_EQ(GetCharaHeldItemAddress(chara), held);  // the same record, reused
    EXPECT_EQ(Mem().U8(held + 499), 0);
    EXPECT_EQ(Mem().U16(held + 336), 5);
    EXPECT_EQ(Mem().U8(held + 412), 37);
    EXPECT_EQ(Mem().U8(held + 413), 37);
    EXPECT_TRUE(CharaHoldsItem(chara, 5, kAnyNumber));
}

TEST_F(InventoryPotsTest, ItemBytePairWritesFourBytesSaturated) {
    SetItemDataBytePair(7, 300);
    // 7 is written once and 300 three times, held at 255; cutting it to a byte would give 300 -
    // 256 = 44.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x7927E, {7}}, {0x7942C, {255}}, {0x7DE3B, {255}}, {0x7DE44, {255}}}));
}

TEST_F(InventoryPotsTest, HeldErekiValue) {
    struct Case {
        std::uint16_t kind;
        std::initializer_list<std::uint8_t> seals;
        int value;
    };
    // Kind and seals both count: on 415 two seals of 8 give 2 and three give 4, while 457 gives 6
    // with none.
    const Case cases[] = {{414, {}, 4}, {457, {}, 6}, {415, {8, 8}, 2}, {415, {8, 8, 8}, 4},
                          {444, {8, 8, 8, 8, 8, 8}, 6}, {458, {8, 8, 8}, 6}};
    for (const Case& c : cases) {
        const GameAddress box = game.Item(300).Kind(c.kind).Seals(c.seals).Address();
        ObjRecordBuffer objectBuffer{};
        const ObjView object(objectBuffer);
        object.Set(ObjField<std::uint32_t>{244}, box.Value());
        EXPECT_EQ(HeldErekiValue(object), c.value) << c.kind;
        // Neither an address outside the object table nor 0 leads to a box, and both give 2
        // whatever the case's kind and seals are.
        object.Set(ObjField<std::uint32_t>{244}, (game.WorkArea() + 0x800).Value());
        EXPECT_EQ(HeldErekiValue(object), 2);
        object.Set(ObjField<std::uint32_t>{244}, 0);
        EXPECT_EQ(HeldErekiValue(object), 2);
    }
}

}  // namespace
