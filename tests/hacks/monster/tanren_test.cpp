// Tanren against the simulated game through the real selection, driver and
// per-object pass: the trained sword and shield by kill count, the stripped
// weapons and shields, the floor start's count words and drops, the trap
// and item tables over a block of the test's own, and the starting items.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hacks/monster/tanren.h"
#include "tanren_fixture.h"

namespace {

using game::ConstObjView;
using game::ItemRecord;
using game::ObjRecordBuffer;
using game::ObjView;

constexpr std::uint16_t kSword = 29;
constexpr std::uint16_t kShield = 47;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;

class Tanren : public sim::ItemHackTest<hacks::VeyraHackTanren> {
protected:
    void SetKills(std::uint16_t kills) { game.SetWorkArea(game::GameWorkArea::kKilledCount, kills); }
};

// ---- The trained sword and shield.

// Base strength by the kill count, each by its own steps; the seal capacity
// counts all the kills again, up to 16.
TEST_F(Tanren, TrainedSwordAndShieldGrowWithKills) {
    struct Case {
        std::uint16_t kills;
        std::uint16_t sword, shield;
        std::uint8_t seals;
    };
    const Case cases[] = {
        {0, 1, 1, 1},        {9, 1, 1, 1},        {10, 2, 2, 1},       {70, 5, 4, 1},
        {99, 5, 4, 1},       {100, 5, 5, 2},      {200, 8, 8, 3},      {399, 11, 11, 3},
        {400, 11, 12, 4},    {600, 14, 15, 5},    {1000, 19, 20, 6},   {4999, 69, 58, 15},
        {5000, 69, 58, 16},  {7389, 98, 74, 16},  {7390, 99, 74, 16},  {11049, 99, 98, 16},
        {11050, 99, 99, 16}, {65535, 99, 99, 16},
    };
    Play();
    for (const Case& c : cases) {
        SetKills(c.kills);
        for (const auto& [kind, strength] : {std::pair{kSword, c.sword}, std::pair{kShield, c.shield}}) {
            SCOPED_TRACE("kills " + std::to_string(c.kills) + " kind " + std::to_string(kind));
            // The high byte of the seal capacity word is not the capacity's.
            PlaceKnown(kind, 3, kBlessed).Set(ItemRecord::kSealCapacity, 0x0300);
            ObjRecordBuffer expected = ReadRecord();
            const ObjView view(expected);
            view.Set(ItemRecord::kBaseStrength, strength);
            view.Set(ItemRecord::kSealCapacity, 0x0300 + c.seals);
            DriverTick();
            EXPECT_EQ(ReadRecord(), expected);
            // Held there: nothing more is written.
            DriverTick();
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// New or known, lying or grown from a lower count, the sword follows the
// count on every pass; the count going down takes it down.
TEST_F(Tanren, TrainedSwordFollowsTheCountOnEveryPass) {
    Play();
    SetKills(10);
    PlaceItem(kSword, 2);
    DriverTick();
    EXPECT_EQ(Field(ItemRecord::kBaseStrength), 2);
    EXPECT_EQ(Field(ItemRecord::kKindStamp), kSword);
    EXPECT_EQ(Field(ItemRecord::kNumber), 2);
    SetKills(70);
    DriverTick();
    EXPECT_EQ(Field(ItemRecord::kBaseStrength), 5);
    SetKills(0);
    DriverTick();
    EXPECT_EQ(Field(ItemRecord::kBaseStrength), 1);
}

// ---- The stripped weapons and shields.

// A new item of the set loses its number and its blessing, or failing that
// its curse; any other kind is only stamped.
TEST_F(Tanren, NewStrippedKindsLoseNumberAndBlessingElseCurse) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::int32_t expectedNumber;
        std::uint8_t expectedFlags;
    };
    constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
    const Case cases[] = {
        {4, 5, kBlessed | kIdentified, 0, kIdentified},
        {7, -3, kCursed, 0, 0},
        {19, 2, kBlessed | kCursed, 0, kCursed},
        {30, 0, 0, 0, 0},
        {49, 9, kCursed | kIdentified, 0, kIdentified},
        {75, 4, kBlessed, 0, 0},
        {3, 5, kBlessed, 5, kBlessed},
        {5, 5, kCursed, 5, kCursed},
        {20, 5, kBlessed, 5, kBlessed},
        {38, 5, kBlessed, 5, kBlessed},
        {74, 5, kCursed, 5, kCursed},
        {76, 5, kBlessed, 5, kBlessed},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        PlaceItem(c.kind, c.number, c.flags);
        ObjRecordBuffer expected = Stamped(ReadRecord());
        ObjView(expected).Set(ItemRecord::kNumber, c.expectedNumber);
        ObjView(expected).Set(ItemRecord::kFlags, c.expectedFlags);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        // Once: the item is known now.
        Mem().Set(game.Record(kRecord) + ItemRecord::kNumber, c.number);
        expected = ReadRecord();
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// A known item of the set keeps its number and blessing, but the low byte
// of its base strength is cleared on every pass; other kinds keep theirs.
TEST_F(Tanren, StrippedKindsBaseStrengthByteClearedOnEveryPass) {
    Play();
    PlaceKnown(30, 3, kBlessed).Set(ItemRecord::kBaseStrength, 0x0205);
    ObjRecordBuffer expected = ReadRecord();
    ObjView(expected).Set(ItemRecord::kBaseStrength, 0x0200);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{348, 1}}));
        Mem().Set(game.Record(kRecord) + game::LowByte(ItemRecord::kBaseStrength), std::uint8_t{7});
    }

    PlaceKnown(20, 3).Set(ItemRecord::kBaseStrength, 5);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

// ---- The floor start.

TEST_F(Tanren, FloorStartCountWordsAndDrops) {
    Play();
    Dungeon().Enter(6);
    const game::GameAddress words = game.Record(game::ObjTable::kDungeonStateRecord) + 350;
    std::vector<std::uint8_t> expected = Mem().Bytes(words, 16);
    expected[8] = 12;
    expected[9] = 0;
    expected[10] = 11;
    expected[11] = 0;
    StartFloor(6);
    EXPECT_EQ(Mem().Bytes(words, 16), expected);

    for (const int type : {286, 287, 288}) {
        SCOPED_TRACE("type " + std::to_string(type));
        game::MonsterStatusAll status;
        Run([&] { status = game::MonsterStatusAll(game::Monster(type), game::DataSource::kGame); });
        EXPECT_EQ(status.Status()[game::MonsterStatusRecord::kDropItem], 0);
        EXPECT_EQ(status.Status()[game::MonsterStatusRecord::kDropRate], 0);
    }
}

// ---- Tables over a block of the test's own.

// {weight, kind}: the weapons and shields that become blessing scrolls, the
// grasses, scrolls, staffs and rice balls exchanged, and kinds kept.
const std::vector<sim::PopEntrySpec> kOwnEntries = {
    {1, 1},    {2, 2},    {4, 5},    {8, 6},    {16, 29},  {32, 22},  {1, 3},    {2, 25},  {4, 26},
    {8, 20},   {16, 46},  {32, 47},  {64, 48},  {128, 50}, {256, 55}, {512, 56}, {3, 61},  {5, 72},
    {7, 160},  {7, 181},  {9, 157},  {1, 220},  {2, 219},  {4, 208},  {8, 198},  {3, 370}, {5, 365},
    {6, 366},  {7, 367},  {2, 147},  {3, 150},  {4, 149},  {11, 4},   {13, 204},
};

sim::DungeonBlockSpec OwnBlock() {
    // {first floor, floors, weight, family, level}; {first floor, floors, weight, kind}.
    return sim::OwnItemBlock({{1, 99, 5, 90, 1}},
                             {{1, 99, 3, 18}, {1, 99, 0, 29}, {1, 99, 5, 28}, {1, 99, 4, 5}, {1, 99, 7, 16}},
                             kOwnEntries);
}

class TanrenTables : public sim::ItemHackTables<hacks::VeyraHackTanren> {};

// Monster traps and summon switches weigh four times as much (1 for 0); the
// pitfall and trap 5 leave.
TEST_F(TanrenTables, TrapWeights) {
    Play(1, OwnBlock());
    StartFloor(30);
    EXPECT_EQ(TrapsOn(30), (sim::PopWeights{{{18, 0}, 12}, {{29, 0}, 1}, {{16, 0}, 7}}));
}

TEST_F(TanrenTables, ItemListsExchangeKindsInFloorListsAndShops) {
    Play(1, OwnBlock());
    StartFloor(5);
    const std::map<std::uint16_t, std::uint32_t> expected = {
        {204, 13 + 1 + 2 + 4 + 8 + 16 + 32},
        {203, 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 + 256 + 512 + 3 + 5},
        {157, 9},
        {198, 8 + 1 + 2 + 4},
        {370, 60 + 5 + 6 + 7},
        {149, 4 + 2 + 3},
        {4, 11},
    };
    for (const int popType : {sim::kOwnFloorList, sim::kOwnShopList}) {
        SCOPED_TRACE("pop type " + std::to_string(popType));
        EXPECT_EQ(ListWeights(popType), expected);
    }
}

// ---- The starting items.

TEST_F(Tanren, StartsWithTheTrainedSwordAndShield) {
    constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
    // Given with every other field 0; the pass then grows the seal capacity
    // to 1 for no kills.
    const sim::GivenItem sword{kSword, 0, kIdentified, {1}};
    const sim::GivenItem shield{kShield, 0, kIdentified, {1}};
    EXPECT_EQ(StartingItems(20), (std::vector<sim::GivenItem>{sword, shield}));
    EXPECT_EQ(StartingItems(1), (std::vector<sim::GivenItem>{sword}));
}

}  // namespace
