/*
 * Checks the edits made to item records: changing kinds, adding and removing items, equipping
 * them, combining seals, and rerolling states. Most edits work through an ObjView on a local
 * 512-byte copy of a record, so the caller has to write the copy back; others write straight to
 * the game. The tests compare the resulting bytes with a record laid out by hand and use the write
 * log to see what the game received. Snapshot, data resource and random seed are shared state that
 * a test sets before the call it checks.
 */
#include "game/records/item_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_data.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/live_item_definition.h"
#include "game/records/obj_record_io.h"
#include "game/data/game_data_resource.h"
#include "game/records/identification.h"
#include "game/records/appearance_names.h"
#include "game/records/item_fields.h"
#include "game/records/item_definition.h"
#include "item_records_fixture.h"
#include "support/attached_game.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"
#include "game/util/bytes.h"

using namespace game;

namespace {

// Text addresses in a record are this base minus a table value. It is larger than the table values
// used, so the difference does not wrap: 0x200000 - 41143 = 2056009.
constexpr std::uint32_t kTextBase = 0x200000;

class ItemEditsTest : public sim::ItemRecordsTest {
protected:
    // The offsets at which two records differ.
    static std::vector<std::uint32_t> Diff(const ObjRecordBuffer& a, const ObjRecordBuffer& b) {
        // An empty result means equal records, and a failed comparison prints the offsets that
        // differ.
        std::vector<std::uint32_t> offsets;
        for (std::uint32_t k = 0; k < a.size(); ++k) {
            if (a[k] != b[k]) offsets.push_back(k);
        }
        return offsets;
    }
};

// The record a kind change makes of `before`, laid out from the
// definition with the record's own offsets; the random counters and the
// settled number and flags are the caller's.
ObjRecordBuffer ExpectedAfterChange(const ObjRecordBuffer& before, const ItemDefinition& d) {
    // Starting from the old record means that a byte not set below is expected to survive the
    // change.
    ObjRecordBuffer expected = before;
    // Both ends are included, so {4, 7} clears four bytes.
    const auto zero = [&](std::uint32_t from, std::uint32_t to) {
        std::fill(expected.begin() + from, expected.begin() + to + 1, std::uint8_t{0});
    };
    const auto u16 = [&](std::uint32_t at, std::uint32_t v) {
        expected[at] = static_cast<std::uint8_t>(v);
        expected[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    const auto u32 = [&](std::uint32_t at, std::uint32_t v) {
        u16(at, v & 0xFFFF);
        u16(at + 2, v >> 16);
    };
    // Clearing has to come before the fields are set: +444 lies inside the range 412 to 447 and
    // receives ownSeal further down.
    for (const auto& [from, to] : {std::pair{4u, 7u}, {12u, 15u}, {24u, 33u}, {40u, 59u}, {64u, 67u}, {72u, 95u},
                                  {98u, 127u}, {136u, 139u}, {144u, 151u}, {168u, 335u}, {340u, 345u},
                                  {364u, 383u}, {402u, 403u}, {412u, 447u}, {470u, 473u}, {478u, 481u},
                                  {484u, 491u}, {496u, 511u}}) {
        zero(from, to);
    }
    expected[36] = 0;
    expected[37] = 0xFF;
    u32(68, 0x100);
    u32(128, static_cast<std::uint32_t>(d.buyPrice));
    u32(132, static_cast<std::uint32_t>(d.sellPrice));
    const std::uint32_t base = LoadLE<std::uint32_t>(before.data() + 20);
    u32(404, 0);  // the counters: the caller's
    // The three text addresses at +152, +156 and +160 depend on the record's own base at +20, so
    // the same kind gives different bytes in a record with another base.
    for (std::uint32_t k = 0; k < 3; ++k) u32(152 + 4 * k, base - static_cast<std::uint32_t>(d.tableValues[k]));
    u32(164, 0x2AAAAA);
    u16(336, d.kind);
    u16(338, d.itemClass);
    u16(346, d.value100);
    const std::uint16_t values[] = {d.baseStrength, d.sealCapacity, d.value35, d.word36,
                                    d.word40,       d.word42,       d.value38, d.value39};
    // Eight words fill +348 to +363. For example word36, with k = 3, lands at +354 and word40 at
    // +356.
    for (std::uint32_t k = 0; k < 8; ++k) u16(348 + 2 * k, values[k]);
    for (std::uint32_t k = 0; k < 9; ++k) u16(384 + 2 * k, d.boxStatus[k]);
    u16(408, 10);
    u16(410, 0xFFFF);
    u16(444, d.ownSeal);
    for (std::uint32_t k = 0; k < 11; ++k) u16(448 + 2 * k, d.behaviourWords[k]);
    u16(474, d.secondCode);
    u16(476, d.typeCode);
    // A kind without this value leaves the old two bytes at +482 as they were.
    if (d.tableValue0) u16(482, *d.tableValue0);
    return expected;
}

TEST_F(ItemEditsTest, ScrollGettingWetKeepsPricesAndWetScrollOnlyTakesTheNewKind) {
    game.Item(300).Kind(192).Set(ItemRecord::kBuyPrice, 77).Set(ItemRecord::kSellPrice, 33).Set(ObjRecord::kTextBase,
                                                                                                  kTextBase);
    const ObjRecordBuffer before = Record(300);
    ObjRecordBuffer buffer = before;
    const ObjView item(buffer);
    ASSERT_TRUE(ChangeItemKind(item, ItemKind::kWetScroll));
    ObjRecordBuffer expected = ExpectedAfterChange(before, ItemDefinition(ItemKind::kWetScroll, DataSource::kGame));
    // A scroll that gets wet keeps its own prices, so the definition's prices are overwritten
    // again, and +406 remembers the former kind, 192.
    StoreSaturatedLE<std::uint32_t>(expected.data() + 128, 77);
    StoreSaturatedLE<std::uint32_t>(expected.data() + 132, 33);
    StoreSaturatedLE<std::uint16_t>(expected.data() + 406, 192);
    // Flags and number are copied from the result, so this test does not check them.
    expected[97] = buffer[97];
    StoreSaturatedLE<std::int32_t>(expected.data() + 140, GetItemNumber(item));
    EXPECT_EQ(Diff(expected, buffer), std::vector<std::uint32_t>{});

    const ObjRecordBuffer wet = buffer;
    // The record stays a wet scroll and only the remembered kind changes. 192 and 200 both fit in
    // one byte, so +407 stays 0 and just +406 differs.
    ASSERT_TRUE(ChangeItemKind(item, 200));
    EXPECT_EQ(Diff(wet, buffer), (std::vector<std::uint32_t>{406}));
    EXPECT_EQ(item[ItemRecord::kAuxValue], 200);
}

// The kind to change to and whether the cursed flag is expected to survive.
struct KindChangeCase {
    std::uint16_t to;
    bool keepsCurse;
};

// A cursed weapon of kind 5 (every other byte 0xAB) changed into another
// weapon keeps its number and its curse; into a pot it loses the curse and
// draws a pot's number.
TEST_F(ItemEditsTest, KindChangeRewritesTheWholeRecordByteForByte) {
    for (const KindChangeCase c : {KindChangeCase{6, true}, KindChangeCase{390, false}}) {
        ObjRecordBuffer before{};
        // With each byte at 0xAB, one that the change forgets to clear shows up in the comparison.
        // The fields set next need real values because the change reads them.
        before.fill(0xAB);
        const ObjView from(before);
        from.Set(ObjRecord::kKind, 5);
        from.Set(ItemRecord::kCategory, 0);
        from.Set(ObjRecord::kTextBase, kTextBase);
        // The corrosion-proof flag is set as well, and neither case expects it afterwards.
        from.Set(ObjRecord::kFlags, ItemRecord::kFlagCursed | ItemRecord::kFlagCorrosionProof);
        from.Set(ItemRecord::kNumber, 2);
        from.Set(ItemRecord::kSealCount, 0);
        game.Mem().SetBytes(game.Record(300), before);
        // Placing the record is a write too, so the log is cleared to count only the change.
        game.ClearWriteLog();

        ChangeItemKindAt(game.Record(300), c.to, 2);
        const ObjRecordBuffer after = Record(300);
        ASSERT_EQ(Writes().size(), 1u) << c.to;  // the 512 bytes at once
        ObjRecordBuffer expected = ExpectedAfterChange(before, ItemDefinition(c.to, DataSource::kGame));
        const std::uint8_t identified = IsKindIdentified(c.to, StaffIdentification::kUnidentified) ? 1 : 0;
        // The flag byte is rebuilt, not carried over: it holds the identified bit of the new kind
        // and, for a weapon, the curse.
        expected[97] = static_cast<std::uint8_t>(identified | (c.keepsCurse ? ItemRecord::kFlagCursed : 0));
        StoreSaturatedLE<std::int32_t>(expected.data() + 140, 2);
        // A weapon draws its durability at random, so the range is checked first and the drawn
        // value is then copied into the expectation. For the pot +404 stays 0.
        if (c.to == 6) {
            const std::uint16_t durability = LoadLE<std::uint16_t>(after.data() + 404);
            EXPECT_GE(durability, 60);
            EXPECT_LE(durability, 100);
            StoreSaturatedLE<std::uint16_t>(expected.data() + 404, durability);
        }
        EXPECT_EQ(Diff(expected, after), std::vector<std::uint32_t>{}) << c.to;
    }
}

TEST_F(ItemEditsTest, KindChangesInOneViewShareOneReadOfTheDefinitionsAndSeeTheGamesWrites) {
    // While this view exists, kind changes share the definitions read by the first one, so it has
    // to outlive the changes below.
    const ObjTableView view;
    ObjRecordBuffer first{};
    ObjView(first).Set(ObjRecord::kKind, 5);
    ASSERT_TRUE(ChangeItemKind(ObjView(first), 390));
    // This write comes after the shared read, so the change to kind 6 sees 777 only if the shared
    // copy is kept up to date.
    SetItemDataField(6, ItemDataTable::kBuyPrice, 777);
    for (const std::uint16_t kind : {std::uint16_t{6}, std::uint16_t{390}}) {
        ObjRecordBuffer changed{};
        ObjView(changed).Set(ObjRecord::kKind, 5);
        const int before = game.Proc().readCalls;
        ASSERT_TRUE(ChangeItemKind(ObjView(changed), kind));
        EXPECT_EQ(game.Proc().readCalls, before) << kind;
        // The comparison definition is built after the read count is checked, so that its own
        // reads are not counted.
        const ItemDefinition d(kind, DataSource::kGame);
        EXPECT_EQ(ObjView(changed)[ItemRecord::kBuyPrice], d.buyPrice) << kind;
        EXPECT_EQ(ObjView(changed)[ItemRecord::kDefinitionWords[0]], d.behaviourWords[0]) << kind;
    }
    // Without this, the price comparison above would also pass if both sides held the old price.
    EXPECT_EQ(ItemDefinition(6, DataSource::kGame).buyPrice, 777);
    // A kind already changed to in the view takes the game's later write too.
    SetItemDataField(390, ItemDataTable::kBuyPrice, 555);
    ObjRecordBuffer again{};
    ObjView(again).Set(ObjRecord::kKind, 5);
    ASSERT_TRUE(ChangeItemKind(ObjView(again), 390));
    EXPECT_EQ(ObjView(again)[ItemRecord::kBuyPrice], 555);
}

TEST_F(ItemEditsTest, PotChangedFreesItsContentsInTheGame) {
    const GameAddress a = game.Item(310).Kind(5).Address();
    const GameAddress b = game.Item(311).Kind(5).Address();
    const GameAddress c = game.Item(312).Kind(5).Address();
    game.Item(300).Kind(390).Number(2).Contents({a, b, c});
    ObjRecordBuffer buffer = Record(300);
    game.ClearWriteLog();
    // The contents are freed in the game at once by writing 0xFFFF to their first two bytes,
    // although the pot itself is only a local copy that the caller still has to write back.
    ASSERT_TRUE(ChangeItemKind(ObjView(buffer), 5));
    EXPECT_EQ(Writes(), (std::vector<Write>{{a.Value(), {0xFF, 0xFF}}, {b.Value(), {0xFF, 0xFF}},
                                           {c.Value(), {0xFF, 0xFF}}}));
}

TEST_F(ItemEditsTest, RefusedKindLeavesTheRecordAndTheGameAlone) {
    // The pot has a content so that a refused change which still freed it would appear in the
    // write log.
    game.Item(300).Kind(390).Contents({game.Item(310).Kind(5).Address()});
    // This is the inventory capacity. With no room the adds below would fail for that reason and
    // not because the kind is refused.
    game.Mem().Set(GameValueAt<std::uint8_t>(*ResolveDataOffset(DataOffset{0xCE6F3})), 5);
    ObjRecordBuffer buffer = Record(300);
    const ObjRecordBuffer before = buffer;
    game.ClearWriteLog();
    // A resource whose texts do not fit the game's item kind table (before
    // anything has checked the table).
    std::vector<std::uint8_t> bytes = sim::SyntheticResource();
    const std::uint32_t field = ItemDataEntryOf(639)->Value() + ItemDataTable::kReadingOffset;
    ++bytes[field];
    const GameDataResource::LoadResult other = GameDataResource::FromBytes(bytes);
    SetGameDataResource(&*other.resource);
    EXPECT_FALSE(ItemKindRefusalMessage().empty());
    EXPECT_FALSE(ChangeItemKind(ObjView(buffer), 5));
    EXPECT_EQ(buffer, before);
    EXPECT_EQ(AddItemToInventory(ItemData::Plain(5, 0, 0)), GameAddress{});
    EXPECT_EQ(AddItemIntoTsuboAt(ItemData::Plain(5, 0, 0), game.Record(300)), GameAddress{});
    EXPECT_TRUE(game.WriteLog().empty());
    // The swapped resource is a local of this test, so the global pointer must be set back before
    // it ends.
    SetGameDataResource(&sim::SyntheticDataResource());
}

TEST_F(ItemEditsTest, AddToInventoryTakesRecordsFrom300AsTemplateCopiesAndStampsThem) {
    game.Mem().Set(GameValueAt<std::uint8_t>(*ResolveDataOffset(DataOffset{0xCE6F3})), 5);
    game.Item(300).Kind(5).InInventory(0);
    game.ClearWriteLog();
    const GameAddress added = AddItemToInventory(ItemData::Plain(5, ItemRecord::kFlagIdentified, 3));
    // Record 300 is in use, so 301 is the first free one.
    ASSERT_EQ(added, game.Record(301));
    const ObjRecordBuffer record = Record(301);
    const ConstObjView item(record);
    EXPECT_EQ(record[0], ObjType::kItem);
    EXPECT_EQ(record[38], kTemplateByte38);
    EXPECT_EQ(item[ItemRecord::kKindStamp], 5);
    EXPECT_EQ(item[ItemRecord::kKindStampCopy], 5);
    EXPECT_EQ(GetItemNumber(item), 3);
    // The list starts at +192 of record 9 with 4 bytes per entry. Slot 0 is taken, so the new
    // address goes to 192 + 4 = 196.
    const GameAddress entry = game.Record(9) + 196;
    const std::uint32_t a = added.Value();
    // The order is checked too: the whole record is written first and the list entry that points
    // to it second, so the list does not lead to an unfinished record.
    EXPECT_EQ(Writes(), (std::vector<Write>{{a, std::vector<std::uint8_t>(record.begin(), record.end())},
                                           {entry.Value(),
                                            {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a >> 8),
                                             static_cast<std::uint8_t>(a >> 16), static_cast<std::uint8_t>(a >> 24)}}}));
}

TEST_F(ItemEditsTest, FullInventoryOrFullPotAnswersZeroAndWritesNothing) {
    game.Mem().Set(GameValueAt<std::uint8_t>(*ResolveDataOffset(DataOffset{0xCE6F3})), 5);
    // Five items use up the capacity of 5 set above.
    for (std::uint32_t k = 0; k < 5; ++k) game.Item(300 + k).Kind(5).InInventory(k);
    // Number 0 means that the pot has no room left, even though it holds nothing.
    game.Item(320).Kind(390).Number(0);
    ObjRecordBuffer pot = Record(320);
    const ObjRecordBuffer before = pot;
    game.ClearWriteLog();
    EXPECT_EQ(FindFreeInventorySlot(), GameAddress{});  // entries 5-19 are 0 but past the capacity
    EXPECT_EQ(AddItemToInventory(ItemData::Plain(5, 0, 0)), GameAddress{});
    EXPECT_EQ(AddItemIntoTsubo(ItemData::Plain(5, 0, 0), ObjView(pot)), GameAddress{});
    // Ten contents: no room, whatever the capacity says.
    ObjView(pot).Set(ItemRecord::kNumber, 3);
    ObjView(pot).Set(ItemRecord::kPotCount, 10);
    EXPECT_EQ(AddItemIntoTsubo(ItemData::Plain(5, 0, 0), ObjView(pot)), GameAddress{});
    EXPECT_EQ(Diff(before, pot), (std::vector<std::uint32_t>{140, 470}));  // only the two test edits
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ItemEditsTest, HeldItemInSlotZeroAndSlotThree) {
    const GameAddress old = game.Item(300).Kind(5).Address();
    ObjRecordBuffer charaBuffer{};
    const ObjView chara(charaBuffer);
    chara.Set(CharaRecord::kHeldItems[1], old.Value());
    const ItemData club = ItemData::Plain(5, 0, 1);

    // Slot 0 is stored in kHeldItems[1]. Its record is rewritten in place, so the address stays
    // the same, and the mark goes to byte 499.
    ASSERT_TRUE(SetCharaHeldItem(&club, HeldMark::kMarked, 0, chara));  // reuses the current held record
    EXPECT_EQ(chara[CharaRecord::kHeldItems[1]], old.Value());
    EXPECT_EQ(Record(300)[499], 1);
    // Slot 3 is stored in kHeldItems[2], which is still 0, so a free record has to be taken: 301,
    // the next after 300.
    ASSERT_TRUE(SetCharaHeldItem(&club, HeldMark::kNone, 3, chara));  // a new record
    EXPECT_EQ(chara[CharaRecord::kHeldItems[2]], game.Record(301).Value());
    EXPECT_EQ(Record(301)[499], 0);
    // A reused record that holds the item already is not written again.
    const ItemData grass = ItemData::Plain(230, 0, 1);
    // The first call changes the held club into grass. Only the repeated call is measured.
    ASSERT_TRUE(SetCharaHeldItem(&grass, HeldMark::kNone, 0, chara));
    game.ClearWriteLog();
    ASSERT_TRUE(SetCharaHeldItem(&grass, HeldMark::kNone, 0, chara));
    EXPECT_TRUE(game.WriteLog().empty());

    game.ClearWriteLog();
    // A slot that does not exist is refused before a record is taken, so the log stays empty.
    EXPECT_FALSE(SetCharaHeldItem(&club, HeldMark::kNone, 6, chara));
    EXPECT_FALSE(SetCharaHeldItem(&club, HeldMark::kNone, -1, chara));
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ItemEditsTest, RemoveInventoryItemFreesAndClosesTheGap) {
    std::vector<GameAddress> items;
    for (std::uint32_t k = 0; k < 4; ++k) items.push_back(game.Item(300 + k).Kind(5).InInventory(k).Address());
    game.ClearWriteLog();
    // Removing slot 2 of four moves items[3] into its entry at +8 and leaves 0 at +12, so the list
    // has no gap.
    EXPECT_EQ(RemoveInventoryItem(2), items[2]);
    const GameAddress list = game.Record(9) + 192;
    EXPECT_EQ(Mem().U32(list + 8), items[3].Value());
    EXPECT_EQ(Mem().U32(list + 12), 0u);
    EXPECT_EQ(Mem().U16(items[2]), 0xFFFF);
    // The snapshot's copy is closed up as well, so it matches the game without being read again.
    EXPECT_EQ(TheGameSnapshot().inventoryMirror[2].item, items[3]);
    game.ClearWriteLog();
    // Slots 20 and -1 are outside the list and slot 5 is empty; each gives an empty address and
    // changes nothing.
    EXPECT_EQ(RemoveInventoryItem(20), GameAddress{});
    EXPECT_EQ(RemoveInventoryItem(-1), GameAddress{});
    EXPECT_EQ(RemoveInventoryItem(5), GameAddress{});
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ItemEditsTest, SealUpgradeLeavesTheEquippedWeaponAlone) {
    const GameAddress sword = game.Item(300).Kind(4).Seals({7, 7, 7, 7}).Address();
    ObjRecordBuffer buffer = Record(300);
    const ObjRecordBuffer before = buffer;
    // The address passed along with the buffer tells whether the item is equipped. A match returns
    // 0 and leaves the record alone.
    TheGameSnapshot().equippedItems[0] = sword;
    EXPECT_EQ(SealCombinationUpgrade(ObjView(buffer), sword), 0u);
    EXPECT_EQ(buffer, before);
    TheGameSnapshot().equippedItems[0] = GameAddress{};
    // With the slot cleared the same call goes through, and the four seals turn kind 4 into 21.
    EXPECT_EQ(SealCombinationUpgrade(ObjView(buffer), sword), 0x1000001u);
    EXPECT_EQ(ObjView(buffer)[ObjRecord::kKind], 21);
}

TEST_F(ItemEditsTest, ItemDataNumberAndRandomId) {
    ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    record.Set(ItemRecord::kNumber, 4);

    ItemData keep = ItemData::Plain(5, 0, ItemData::kKeepNumber);
    ASSERT_TRUE(keep.ApplyTo(record));
    EXPECT_EQ(GetItemNumber(record), 4);

    // The curse takes precedence over kKeepNumber here: the number 4 is replaced by -1.
    ItemData cursed = ItemData::Plain(5, ItemRecord::kFlagCursed, ItemData::kKeepNumber);
    ASSERT_TRUE(cursed.ApplyTo(record));
    EXPECT_EQ(GetItemNumber(record), -1);

    ItemData sealed = ItemData::Plain(5, 0, 0);
    // The 7 after the 0 must not be added, since the first 0 ends the list.
    sealed.seals = {5, 9, 0, 7};
    sealed.sealCapacity = 200;
    ASSERT_TRUE(sealed.ApplyTo(record));
    EXPECT_EQ(record[ItemRecord::kSealIds][0], 0);  // random id 0xFFFF: no seals
    sealed.randomId = 1;
    ASSERT_TRUE(sealed.ApplyTo(record));
    // The requested capacity of 200 is limited to 16.
    EXPECT_EQ(record[ItemRecord::kSealCapacity], 16);
    EXPECT_EQ(record[ItemRecord::kSealIds][0], 5);
    EXPECT_EQ(record[ItemRecord::kSealIds][1], 9);
    EXPECT_EQ(record[ItemRecord::kSealIds][2], 0);

    // Ids outside 1-95 are not added; the first 0 ends the list.
    sealed.seals = {96, 255, 5, 0, 7};
    ASSERT_TRUE(sealed.ApplyTo(record));
    EXPECT_EQ(record[ItemRecord::kSealIds][0], 5);
    EXPECT_EQ(record[ItemRecord::kSealIds][1], 0);

    // Hostile kinds leave the record untouched.
    const ObjRecordBuffer before = buffer;
    for (const std::uint16_t kind : {0, 43, 640}) EXPECT_FALSE(ItemData::Plain(kind, 0, 0).ApplyTo(record)) << kind;
    EXPECT_EQ(buffer, before);
}

TEST_F(ItemEditsTest, ItemDataRandomStateNeverBlessesACursedRoll) {
    ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // Seeding in each round makes the rolls repeatable, and the seed can be used to replay a
        // failing round.
        SeedRandom(seed);
        ASSERT_TRUE(ItemData::Plain(5, 0x44, ItemData::kRandomNumber).ApplyTo(record));
        const std::uint8_t flags = record[ObjRecord::kFlags];
        // Both state bits are asked for, and at least one of them must be gone afterwards.
        EXPECT_NE(flags & 0x44, 0x44);
        if (GetItemNumber(record) == -1) {
            EXPECT_EQ(flags & ItemRecord::kFlagBlessed, 0) << seed;
        }
    }
}

TEST_F(ItemEditsTest, ItemDataReadsAPotsTotalSize) {
    game.Item(300).Kind(390).Number(2).Contents({game.Item(310).Kind(5).Address(), game.Item(311).Kind(5).Address(),
                                                  game.Item(312).Kind(5).Address()});
    ItemData data;
    data.ReadFrom(ConstObjView(Record(300)));
    // The number read is the remaining room plus the contents: 2 + 3 = 5.
    EXPECT_EQ(data.number, 5);
    game.Mem().Set(game.Record(300) + ItemRecord::kPotCount, 300);
    data.ReadFrom(ConstObjView(Record(300)));
    // A count of 300 is limited to the ten a pot can hold, which gives 2 + 10 = 12.
    EXPECT_EQ(data.number, 12);
}

TEST_F(ItemEditsTest, ItemDataReadsTheGivenNameOfTheKind) {
    // The table is indexed by the kind less the first kind it covers. The entry is set before the
    // name is given and read.
    IdentificationTableOfKind(390)->copy(TheGameSnapshot())[390 - IdentificationTableOfKind(390)->firstKind] = 7;
    SetItemGivenName(390, "ツボ");
    game.Item(300).Kind(390);
    ItemData data;
    data.ReadFrom(ConstObjView(Record(300)));
    // The name is stored as Shift-JIS, two bytes for each of the two characters, and padded with
    // zeros to 8 bytes.
    EXPECT_EQ(data.givenName, (std::array<std::uint8_t, 8>{0x83, 0x63, 0x83, 0x7B, 0, 0, 0, 0}));
    const std::uint16_t firstId = data.randomId;
    data.ReadFrom(ConstObjView(Record(300)));
    // Each read draws a new random id, so reading the same record twice must not give the same
    // one.
    EXPECT_NE(data.randomId, firstId);
}

TEST_F(ItemEditsTest, FollowedItemThatMovedBecomesGitan) {
    // changed tells whether the record was altered, not whether the item became Gitan: in the
    // first case only the position is stored, and the call still answers true.
    struct Case {
        FloorMoment moment;
        std::uint8_t place;
        std::uint16_t remembered;
        bool changed;
        std::uint16_t kind;
        std::uint16_t rememberedAfter;
    };
    // A position is packed as the first coordinate in the low byte and the second in the high
    // byte, so (5, 6) is 0x0605. A remembered 0 means that none was stored.
    constexpr std::uint16_t kHere = 5 | 6 << 8;
    const Case cases[] = {
        {FloorMoment::kFloorStart, ItemRecord::kPlaceFollowed, 0, true, 5, kHere},
        {FloorMoment::kFloorStart, 0, 0, false, 5, 0},
        {FloorMoment::kLater, ItemRecord::kPlaceFollowed, kHere, false, 5, kHere},   // still there
        {FloorMoment::kLater, ItemRecord::kPlaceFollowed, 0x0101, true, 566, 0},    // moved
        {FloorMoment::kLater, ItemRecord::kPlaceState32, 0x0101, true, 5, 0},       // moved, not followed
        {FloorMoment::kLater, ItemRecord::kPlaceState32, 0, false, 5, 0},
    };
    for (const Case& c : cases) {
        game.Item(300).Kind(5).Number(3).At(5, 6).PlaceState(c.place).Set(ItemRecord::kRememberedPosition,
                                                                             c.remembered);
        ObjRecordBuffer buffer = Record(300);
        const ObjView item(buffer);
        EXPECT_EQ(TurnMovedItemIntoGitan(item, c.moment), c.changed) << c.remembered;
        EXPECT_EQ(item[ObjRecord::kKind], c.kind) << c.remembered;
        EXPECT_EQ(item[ItemRecord::kRememberedPosition], c.rememberedAfter) << c.remembered;
        if (c.kind == ItemKind::kGitanPile) {
            // The item started with number 3, so the pile must not inherit it.
            EXPECT_EQ(GetItemNumber(item), 0);
        }
    }
}

TEST_F(ItemEditsTest, WrittenScrollsResetByTheirWrittenKind) {
    game.Item(300).Kind(215).Set(ObjRecord::kTextBase, kTextBase);
    ObjRecordBuffer buffer = Record(300);
    const ObjView scroll(buffer);
    SetWrittenScrollKind(scroll, 200);
    EXPECT_EQ(scroll[ItemRecord::kWrittenKind], 200);
    // The scroll takes over the behaviour words of the kind written on it.
    EXPECT_EQ(scroll[ItemRecord::kDefinitionWords[0]], ItemDefinition(200, DataSource::kGame).behaviourWords[0]);
    SetWrittenScrollKind(scroll, 43);  // no definition: nothing
    EXPECT_EQ(scroll[ItemRecord::kWrittenKind], 200);

    // 200 is in the list, so a reset meant for kinds outside it does nothing. This comes first
    // because the next call clears the written kind.
    EXPECT_FALSE(ResetWrittenBlankScroll(scroll, {200}, WrittenKinds::kOutsideList));
    EXPECT_TRUE(ResetWrittenBlankScroll(scroll, {200}, WrittenKinds::kInList));
    EXPECT_EQ(scroll[ItemRecord::kWrittenKind], 0);

    // Kind 225 only when the turn counter changed.
    scroll.Set(ObjRecord::kKind, 225);
    // The reset above left 0 here, so a written kind is put back for the next checks.
    scroll.Set(ItemRecord::kWrittenKind, 200);
    auto& snapshot = TheGameSnapshot();
    // With equal counters nothing is reset, although 200 is outside the list {201}.
    snapshot.floorTurns = snapshot.previousFloorTurns = 4;
    EXPECT_FALSE(ResetWrittenScroll225(scroll, {201}, WrittenKinds::kOutsideList));
    snapshot.floorTurns = 5;
    EXPECT_TRUE(ResetWrittenScroll225(scroll, {201}, WrittenKinds::kOutsideList));
    EXPECT_EQ(scroll[ItemRecord::kWrittenKind], 0);
}

TEST_F(ItemEditsTest, WorkFlagBitsWriteOnlyAChangedByte) {
    struct Case {
        FlagBit on;
        std::uint8_t before;
        std::uint8_t mask;
        // Empty when no write is expected, because the byte already has the wanted state.
        std::optional<std::uint8_t> written;
    };
    const Case cases[] = {
        {FlagBit::kOn, 0x01, 0x40, 0x41}, {FlagBit::kOn, 0x41, 0x40, std::nullopt},
        {FlagBit::kOn, 0x10, 0x30, std::nullopt},  // one of the mask's bits is set
        {FlagBit::kOff, 0x41, 0x40, 0x01}, {FlagBit::kOff, 0x01, 0x40, std::nullopt},
    };
    const GameAddress flag = game.Record(0) + 0x401A3;
    for (const Case& c : cases) {
        game.Mem().SetU8(flag.Value(), c.before);
        game.ClearWriteLog();
        // Switching on writes only if none of the mask's bits is set: 0x01 with mask 0x40 becomes
        // 0x41. Switching off clears the mask: 0x41 becomes 0x01.
        SetWorkFlagBit(c.on, 0x401A3, c.mask);
        const std::vector<Write> expected =
            c.written ? std::vector<Write>{{flag.Value(), {*c.written}}} : std::vector<Write>{};
        // The casts print numbers; a std::uint8_t would be printed as a character.
        EXPECT_EQ(Writes(), expected) << int{c.before} << " " << int{c.mask};
    }
    // The 0x40 bit also switches bit 0x01 at 0x84CE8C.
    game.Mem().SetU8(flag.Value(), 0);
    game.Mem().SetU8(0x84CE8C, 0);
    game.ClearWriteLog();
    SetWorkFlag401A3Bit40(FlagBit::kOn);
    EXPECT_EQ(Writes(), (std::vector<Write>{{flag.Value(), {0x40}}, {0x84CE8C, {0x01}}}));
}

// A weapon both blessed and cursed: a roll that neither curses nor blesses
// takes the blessing away and leaves the curse.
TEST_F(ItemEditsTest, RerollTakesTheBlessingBeforeTheCurse) {
    int plainRolls = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        SeedRandom(seed);
        ObjRecordBuffer buffer{};
        const ObjView item(buffer);
        item.Set(ObjRecord::kKind, 5);
        item.Set(ObjRecord::kFlags, ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed);
        RerollItemState(item);
        const std::uint8_t state = item[ObjRecord::kFlags] & (ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed);
        // Number -1 marks a roll that cursed the item, and the blessed flag alone marks one that
        // blessed it. Neither may leave both flags set.
        if (GetItemNumber(item) == -1 || state == ItemRecord::kFlagBlessed) {
            EXPECT_NE(state, ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed) << seed;
            continue;
        }
        EXPECT_EQ(state, ItemRecord::kFlagCursed) << seed;
        ++plainRolls;
    }
    // Without a plain roll among the 100 seeds the check of the remaining curse would not have
    // run.
    EXPECT_GT(plainRolls, 0);
}

TEST(ItemKindPickers, TableEntries) {
    EXPECT_EQ(RandomItemKindFromTable(0), 1);
    EXPECT_EQ(RandomItemKindFromTable(233), 181);
    EXPECT_EQ(RandomItemKindFromTable(234), 191);
    EXPECT_EQ(RandomItemKindFromTable(286), 352);
    EXPECT_EQ(RandomItemKindFromTable(352), 400);
    EXPECT_EQ(KairoKindByIndex(19), 627);
    EXPECT_EQ(HigiBookKindByIndex(31), 288);
    EXPECT_EQ(SmallIdByIndex(19), 21);
    // Mode 2 leaves out five kinds, among them 627, which KairoKindByIndex above still returns.
    // The kind is random, so many draws are tried.
    for (int k = 0; k < 500; ++k) {
        const std::uint16_t kind = RandomKairoKind(KairoMode::kMode2);
        EXPECT_TRUE(kind != 607 && kind != 610 && kind != 611 && kind != 612 && kind != 627) << kind;
    }
}

}  // namespace
