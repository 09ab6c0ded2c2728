// MottoGentenKaiki's own rules through the real driver and per-object pass:
// the floor number rewritten by the box, the box at the start of floor 30,
// new items' strengths and numbers, bracelets on new turns, the fake
// stairs, the floor-start patches and rows, the trap and item tables as the
// game holds them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/written_pop_rows.h"
#include "items/original_item.h"
#include "items/original_item_grass.h"
#include "motto_genten_kaiki_fixture.h"
#include "support/section_rows.h"

namespace {

using game::DungeonStateRecord;
using game::ItemRecord;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Motto = hacks::VeyraHackMottoGentenKaiki;

constexpr std::size_t kMottoItemsMonsterRows = 30;
constexpr std::size_t kMottoItemsTrapRows = 40;
constexpr int kMottoItemsListRows = 60;
constexpr int kMottoItemsShopRows = 60;
constexpr std::uint16_t kMottoItemsFillerKind = 1000;
constexpr int kMottoItemsPopTypeWithoutList = 13;
constexpr std::uint16_t kBox = 639;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kMottoItemsOwnLists = {{0, {{10, 29}}}, {6, {{10, 160}}}};

class MottoGentenKaikiItems
    : public sim::WrittenPopRows<sim::MottoGentenKaikiTest, kMottoItemsMonsterRows, kMottoItemsTrapRows> {
protected:
    // The hack on a block with room for its trap rows and item lists.
    Motto& PlayRoomy(std::uint16_t floor) {
        sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
        sim::AddPaddedItemLists(spec, kMottoItemsOwnLists, kMottoItemsListRows, kMottoItemsShopRows,
                                kMottoItemsFillerKind);
        return SelectIn<Motto>(spec, floor);
    }
    std::uint16_t FloorNumber() { return Mem().U16(DungeonStateAt(DungeonStateRecord::kFloorIndex.Offset())); }
    void SetFloorNumber(std::uint16_t n) { Mem().SetU16(DungeonStateAt(DungeonStateRecord::kFloorIndex.Offset()), n); }
    Words StateWords(std::uint16_t offset, std::size_t count) {
        Words words;
        for (std::size_t k = 0; k < count; ++k) words.push_back(Mem().U16(DungeonStateAt(offset) + 2 * k));
        return words;
    }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // A carried item of the kind at the record, made new (not stamped).
    void PlaceNewItemAt(std::uint32_t index, std::uint16_t kind) {
        ClearRecord(index);
        game.Item(index).Kind(kind).At(4, 4).PlaceState(ItemRecord::kPlaceState16);
    }
};

// ---- The floor number.

enum class BoxAt : std::uint8_t { kNone, kInventory, kPot };

// On a new turn, by the box and the floors: the floor number (+336) as the
// game and the snapshot hold it.
TEST_F(MottoGentenKaikiItems, FloorNumberByTheBox) {
    struct Case {
        BoxAt box;
        std::uint16_t floorNumber, currentFloor, wanted;
    };
    const Case cases[] = {
        {BoxAt::kNone, 30, 30, 28},      {BoxAt::kNone, 70, 70, 30},      {BoxAt::kNone, 99, 99, 1},
        {BoxAt::kNone, 50, 50, 50},      {BoxAt::kNone, 29, 29, 29},      {BoxAt::kInventory, 29, 29, 71},
        {BoxAt::kInventory, 1, 1, 99},   {BoxAt::kInventory, 40, 40, 70}, {BoxAt::kInventory, 70, 70, 70},
        {BoxAt::kPot, 29, 29, 71},       {BoxAt::kPot, 30, 69, 70},
        // 100 minus a current floor past 99 is no floor number: left alone.
        {BoxAt::kNone, 100, 100, 100},   {BoxAt::kNone, 120, 120, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor number " + std::to_string(c.floorNumber) + " floor " + std::to_string(c.currentFloor) +
                     " box " + std::to_string(static_cast<int>(c.box)));
        Play(c.currentFloor, 10);
        SetFloorNumber(c.floorNumber);
        if (c.box == BoxAt::kInventory) {
            game.Item(400).Kind(kBox).InInventory(0).Set(ItemRecord::kKindStamp, kBox).Set(ItemRecord::kKindStampCopy,
                                                                                           kBox);
        } else if (c.box == BoxAt::kPot) {
            game.Item(401).Kind(kBox).PlaceState(ItemRecord::kPlaceState0).Set(ItemRecord::kKindStamp, kBox);
            game.Item(400)
                .Kind(390)
                .InInventory(0)
                .Set(ItemRecord::kPotCount, 1)
                .Set(ItemRecord::kPotContents[0], game.Record(401).Value())
                .Set(ItemRecord::kKindStamp, 390)
                .Set(ItemRecord::kKindStampCopy, 390);
        }
        Tick();
        NewTurn(11);
        EXPECT_EQ(FloorNumber(), c.wanted);
        EXPECT_EQ(game::TheGameSnapshot().floorIndex, c.wanted);
        EXPECT_EQ(Mem().U16(DungeonStateAt(DungeonStateRecord::kCurrentFloor.Offset())), c.currentFloor);
    }
}

// The hook's answer: the floor-change mask when it rewrote the number, 0 for
// a record already at the target and on the same turn.
TEST_F(MottoGentenKaikiItems, FloorNumberMask) {
    constexpr game::WriteBackMask kChange = game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
    struct Case {
        std::uint16_t floorNumber, turns;
        game::WriteBackMask mask;
        std::uint16_t after;
    };
    const Case cases[] = {{30, 11, kChange, 28}, {28, 11, 0, 28}, {30, 10, 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floorNumber) + " turn " + std::to_string(c.turns));
        Motto& hack = Play(30, 10);
        SetFloorNumber(c.floorNumber);
        Tick();
        SetTurns(c.turns);
        game::ObjRecordBuffer buffer;
        const game::ObjView state(buffer);
        game::WriteBackMask mask = 0;
        const game::GameAddress at = game.Record(ObjTable::kDungeonStateRecord);
        Run([&] {
            ASSERT_TRUE(game::ReadObjRecord(at, state));
            mask = hack.ObjConvertDungeonState(state, at);
        });
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(state[DungeonStateRecord::kFloorIndex], c.after);
    }
}

// ---- Items.

// At the start of floor 30 one of two new carried items becomes the box; on
// floor 31 none does.
TEST_F(MottoGentenKaikiItems, OneCarriedItemBecomesTheBoxOnFloor30) {
    for (const std::uint16_t floor : {30, 31}) {
        SCOPED_TRACE(floor);
        Play(floor - 1);
        Dungeon().Enter(floor);
        SetTurns(0);
        Tick();
        PlaceNewItemAt(300, 157);
        PlaceNewItemAt(301, 158);
        DriverTick();
        const int boxes = (ItemValue(ItemRecord::kKind, 300) == kBox) + (ItemValue(ItemRecord::kKind, 301) == kBox);
        EXPECT_EQ(boxes, floor == 30 ? 1 : 0);
    }
}

// New items: base strengths and numbers by kind (one draw where it has a
// spread); arrows of 1 or above 15 keep their count.
TEST_F(MottoGentenKaikiItems, NewItemStrengthsAndNumbers) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::uint16_t strength;
        std::int32_t numberAfter;
    };
    const Case cases[] = {
        {1, 0, 0, 3, 0},     {6, 0, 0, 12, 0},    {67, 0, 0, 5, 0},    {7, 0, 0, 99, 0},    {366, 0, 5, 99, 7},
        {355, 0, 7, 99, 4},  {360, 0, 7, 99, 8},  {371, 5, 0, 99, 0},  {390, 4, 0, 99, 1},  {129, 2, 12, 99, 11},
        {131, 15, 7, 99, 6}, {129, 1, 12, 99, 1}, {130, 16, 3, 99, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Play();
        PlaceItem(c.kind, c.number).Set(ItemRecord::kBaseStrength, 99);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
    }
}

// On a new turn a bracelet of durability 20 or less gets 60; 21 stays, and
// nothing changes on the same turn.
TEST_F(MottoGentenKaikiItems, BraceletDurabilityOnNewTurns) {
    struct Case {
        std::uint16_t durability;
        bool newTurn;
        std::uint16_t wanted;
    };
    for (const Case c : {Case{20, true, 60}, Case{21, true, 21}, Case{3, true, 60}, Case{20, false, 20}}) {
        SCOPED_TRACE(std::to_string(c.durability) + (c.newTurn ? " new turn" : " same turn"));
        Play(5, 10);
        PlaceKnownItem(96).Set(ItemRecord::kDurability, c.durability);
        if (c.newTurn) {
            NewTurn(11);
        } else {
            DriverTick();
        }
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.wanted);
    }
}

// From floor 71 on, new followed items get bit 0x01 of +96 at the floor
// start unless they hold 0x40.
TEST_F(MottoGentenKaikiItems, DeepFloorStartMarksFollowedItems) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t place, wanted;
    };
    for (const Case c : {Case{71, 16, 17}, Case{70, 16, 16}, Case{71, 80, 80}, Case{71, 32, 32}}) {
        SCOPED_TRACE(std::to_string(c.floor) + " place " + std::to_string(c.place));
        Play(c.floor - 1);
        Dungeon().Enter(c.floor);
        SetTurns(0);
        Tick();
        PlaceItem(157).PlaceState(c.place);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), c.wanted);
    }
}

// ---- Custom items and the fake stairs.

TEST_F(MottoGentenKaikiItems, CustomItemsAndFakeStairsInOrder) {
    const Motto& hack = Play();
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{113, 161, 218, 370, 368, 355, 372, 366, 639}));
    const auto* grass =
        dynamic_cast<const items::OriginalItemGrassMetsubushi*>(items::ItemOf(hack.OriginalItems()[1]));
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->routineId, 4064);
    EXPECT_EQ(grass->statusId, 0x0746);
    EXPECT_EQ(grass->firstValue, 100);
    EXPECT_EQ(grass->secondValue, 100);
    EXPECT_NE(dynamic_cast<const Motto::OriginalItemShiawasenohakoL*>(items::ItemOf(hack.OriginalItems()[8])),
              nullptr);
    ASSERT_EQ(hack.OriginalTraps().size(), 1u);
    EXPECT_EQ(hack.OriginalTraps()[0].trapKind, 24);
    EXPECT_EQ(hack.OriginalTraps()[0].firstFloor, 1);
    EXPECT_EQ(hack.OriginalTraps()[0].lastFloor, hack::kToLastFloor);
}

// The box's definition: its record fields, prices and texts.
TEST_F(MottoGentenKaikiItems, BoxDefinition) {
    Motto::OriginalItemShiawasenohakoL box;
    box.SetItemInfo();
    const std::map<std::int32_t, std::uint16_t> fields{{474, 22}, {448, 22}, {450, 0},
                                                       {458, 4050}, {462, 4070}, {346, 0}};
    EXPECT_EQ(box.recordFields, fields);
    EXPECT_EQ(box.values, (std::map<std::int32_t, std::int32_t>{{128, 1000000}, {132, 10}}));
    EXPECT_EQ(box.texts, (std::map<std::int32_t, std::string>{
                             {236, "しあわせの箱"},
                             {260, "しあわせのはこ"},
                             {284, "これこそ、長いあいだ\nさがしもとめていた宝ものだ。"},
                         }));
}

// Shown as stairs on floor numbers 30-99 only; no kind of its own.
TEST_F(MottoGentenKaikiItems, FakeStairsShownOnFloorNumbers30To99) {
    const auto stairs = Motto::CreateOriginalTrapNiseKaidan();
    EXPECT_FALSE(stairs->kindChooser);
    EXPECT_EQ(stairs->trapDataValue, 100);
    ASSERT_TRUE(stairs->displayFunction);
    for (const std::uint16_t n : {1, 29, 30, 31, 99, 100, 150}) {
        SCOPED_TRACE(n);
        Play(n);
        std::uint16_t shown = 0xFFFF;
        Run([&] { shown = stairs->displayFunction(); });
        EXPECT_EQ(shown, n >= 30 && n <= 99 ? 1 : 0);
    }
}

// ---- Floor start.

// The chance table as one run, the category weights, the two arrows' data
// words, the ITEM and BACKPACK bytes and the MAIN bytes by floor number.
TEST_F(MottoGentenKaikiItems, ItemPatchesOfAFloorStart) {
    const Bytes chances{10, 0, 10, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    const std::vector<std::pair<std::uint32_t, std::uint8_t>> sites{
        {0x881D5, 0x9A}, {0x881D9, 0xFF}, {0x881E5, 0x9A}, {0x881E9, 0xFF}, {0x8868F, 0x53}, {0x886C5, 0x54},
        {0x886C9, 0xFF}, {0x886D0, 0xA6}, {0x886D4, 0x00}, {0x886E5, 0x58}, {0x886E9, 0x00}, {0xCE976, 0x77},
    };
    Play(5);
    const game::GameAddress table = DungeonStateAt(DungeonStateRecord::kBlessCurseChances.Offset());
    for (const std::uint16_t floor : {70, 71, 99, 100}) {
        SCOPED_TRACE(floor);
        Mem().SetBytes(table, Bytes(30, 7));
        for (const int kind : {129, 131}) Mem().SetU16(Block() + game::ItemDataEntryOf(kind)->Value() + 32, 9);
        const auto writes = StartFloor(floor);
        EXPECT_EQ(Mem().Bytes(table, 30), chances);
        std::size_t runs = 0;
        for (const auto& [address, bytes] : writes) {
            if (address < table.Value() + 30 && table.Value() < address + bytes.size()) ++runs;
        }
        EXPECT_EQ(runs, 1u);
        for (const auto& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (Words{18, 18, 7, 10, 0, 18, 70, 60, 0, 13, 2, 0, 40, 0, 0}));
        }
        for (const int kind : {129, 131}) {
            EXPECT_EQ(Mem().U16(Block() + game::ItemDataEntryOf(kind)->Value() + 32), 0) << kind;
        }
        for (const auto& [offset, value] : sites) EXPECT_EQ(BlockBytes(offset, 1), Bytes{value}) << std::hex << offset;
        EXPECT_EQ(BlockBytes(0x7C0B, 3), floor >= 71 && floor <= 99 ? (Bytes{0x1E, 0x00, 0x01})
                                                                     : (Bytes{0x1E, 0x80, 0x03}));
    }
}

// The dungeon state's words and section rows 3 and 4 by floor number; the
// kept words stay the game's.
TEST_F(MottoGentenKaikiItems, MapRowsByFloorNumber) {
    constexpr std::uint16_t kOld = 77;
    struct Case {
        std::uint16_t floor;
        Words words354, words362;
        std::uint16_t section4Word9;
    };
    const Case cases[] = {
        {2, {5, 3}, {0, 0}, 0},    {3, {5, 3}, {1, 3}, 0},    {10, {5, 3}, {1, 3}, 0},  {11, {5, 3}, {3, 3}, 23},
        {21, {5, 3}, {5, 3}, 23},  {30, {5, 3}, {5, 3}, 23},  {31, {0, 0}, {7, 3}, 23}, {89, {0, 0}, {7, 3}, 23},
        {90, {0, 0}, {7, 3}, 0},
    };
    const Words section3{200, 4, 4, 0, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 10, 4, 0};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Dungeon().Enter(c.floor);
        Tick();
        for (std::uint16_t k = 0; k < 8; ++k) Mem().SetU16(DungeonStateAt(350 + 2 * k), kOld);
        Mem().SetU16(DungeonStateAt(440), kOld);
        Mem().SetU16(DungeonStateAt(442), kOld);
        auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(c.floor);
        const Words words350{kOld, kOld, c.words354[0], c.words354[1], 5, 3, c.words362[0], c.words362[1]};
        EXPECT_EQ(StateWords(350, 8), words350);
        EXPECT_EQ(StateWords(440, 2), c.floor >= 30 ? (Words{0, 1}) : (Words{kOld, kOld}));
        ASSERT_FALSE(section4.empty());
        for (Words& row : section4) {
            for (const std::size_t word : {0, 2, 4, 5, 7, 10, 14, 15}) row[word] = 0;
            row[12] = 1;
            row[9] = c.section4Word9;
        }
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
        const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        EXPECT_EQ(rows3, std::vector<Words>(rows3.size(), section3));
    }
}

// Section 7, the three floor bytes and trap kind 27's column 10.
TEST_F(MottoGentenKaikiItems, MonsterSettingAndTrapData) {
    Play(5);
    const game::GameAddress column = Block() + game::TrapData::Pristine(27)->record.Value() + 10;
    Mem().SetU8(column, 7);
    StartFloor(12);
    const auto rows7 = sim::SectionRows(Mem(), game::kSection7, 6, 9);
    ASSERT_FALSE(rows7.empty());
    EXPECT_EQ(rows7, std::vector<Words>(rows7.size(), Words{10, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (const std::uint16_t offset : {446, 448, 450}) EXPECT_EQ(Mem().U8(DungeonStateAt(offset)), 1) << offset;
    EXPECT_EQ(Mem().U8(column), 100);
}

// ---- Tables as the game holds them.

TEST_F(MottoGentenKaikiItems, TrapRowsByFloor) {
    const sim::PopWeights everywhere{{{8, 0}, 10},  {{30, 0}, 10}, {{35, 0}, 10}, {{23, 0}, 10},
                                     {{16, 0}, 10}, {{34, 0}, 10}, {{10, 0}, 10}, {{17, 0}, 10},
                                     {{28, 0}, 5},  {{5, 0}, 10},  {{21, 0}, 10}};
    struct Case {
        std::uint16_t floor;
        sim::PopWeights extra;
    };
    const Case cases[] = {{5, {}}, {12, {{{27, 0}, 10}}}, {20, {{{24, 0}, 10}}}, {50, {}}, {75, {{{24, 0}, 10}}}};
    PlayRoomy(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        sim::PopWeights wanted = everywhere;
        wanted.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(TrapsOn(c.floor), wanted);
    }
}

// Only the hack's rows, on the first and the last floors alike; the block's
// own kinds are gone.
TEST_F(MottoGentenKaikiItems, ItemListsAsWritten) {
    using PerList = std::map<int, std::uint32_t>;
    struct Case {
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        {1, {{0, 6}}},    {6, {{0, 1}}},     {45, {{1, 6}}},   {50, {{1, 2}}},  {107, {{2, 14}}}, {113, {{2, 7}}},
        {129, {{3, 5}}},  {131, {{3, 2}}},   {150, {{5, 1}}},  {157, {{6, 14}}}, {161, {{6, 10}}}, {191, {{7, 17}}},
        {218, {{7, 10}}}, {366, {{9, 3}}},   {371, {{9, 3}}},  {390, {{10, 1}}}, {29, {}},         {160, {}},
    };
    PlayRoomy(5);
    for (const std::uint16_t floor : {1, 99}) {
        StartFloor(floor);
        for (const Case& c : cases) {
            SCOPED_TRACE("floor " + std::to_string(floor) + " kind " + std::to_string(c.kind));
            PerList weights = ItemWeights(c.kind, kMottoItemsPopTypeWithoutList);
            // The shop lists are not the hack's.
            std::erase_if(weights, [](const auto& entry) { return entry.first >= game::kFirstShopPopType; });
            EXPECT_EQ(weights, c.weights);
        }
    }
}

}  // namespace
