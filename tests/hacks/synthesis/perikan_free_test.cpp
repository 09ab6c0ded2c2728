// PerikanFree against the simulated game through the driver and the
// per-object pass: the floor-start routine by floor band (and restored where
// no band or no pristine floor record holds), the Perikan tengu's statuses,
// the tengu's and ninjas' trap items, the Perikans' strength and the staffs'
// charges.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "perikan_free_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::Monster;
using Rec = game::MonsterStatusRecord;

// --- The floor-start routine ---------------------------------------------------

// Bytes 14 and 15 of the pristine floor record give the count, r(3) + 1 the
// mode; the keys by band: 301 alone up to 9, 302 alone on 12-19, 302 then 303
// on 20-46, family 123 at level 2 + r(2) then 304 on 47-99.
TEST_F(PerikanFreeTest, TheRoutineTakesTheBandsKeysAndTheFloorRecordsCount) {
    struct Case {
        std::uint16_t floor;
        int countDraw, modeDraw;
        std::optional<int> levelDraw;
        std::uint8_t mode;
        game::GameSeqPair first, second;
    };
    const Monster m301(301), m302(302), m303(303), m304(304);
    const Case cases[] = {
        {9, 5, 0, {}, 1, {m301.kind, m301.level}, {}},
        {19, 6, 4, {}, 2, {m302.kind, m302.level}, {}},
        {46, 7, 2, {}, 3, {m302.kind, m302.level}, {m303.kind, m303.level}},
        {47, 8, 1, 0, 2, {123, 2}, {m304.kind, m304.level}},
        {47, 9, 3, 5, 1, {123, 3}, {m304.kind, m304.level}},
    };
    Play(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        const auto record = game::FindFloorRecordOf(16, c.floor);
        ASSERT_TRUE(record.has_value());
        const std::uint8_t base = record->values[game::ParsedFloorRecord::kFirstCountPair + 6];
        const std::uint8_t spread = record->values[game::ParsedFloorRecord::kFirstCountPair + 7];
        std::vector<int> draws;
        if (spread != 0) draws.push_back(c.countDraw);
        draws.push_back(c.modeDraw);
        if (c.levelDraw) draws.push_back(*c.levelDraw);
        const auto passes = static_cast<std::uint8_t>(base + (spread == 0 ? 0 : c.countDraw % spread));
        const std::vector<Write> expected = Routine1Writes(passes, c.first, c.mode, c.second);
        ASSERT_FALSE(expected.empty());
        StartFloor(c.floor, draws);
        EXPECT_TRUE(GameHolds(expected));
    }
}

// Floors 10 and 100 have no band, and dungeon type 1 no pristine block: the
// game's own routine comes back.
TEST_F(PerikanFreeTest, TheRoutineIsRestoredWithoutABandOrAFloorRecord) {
    Play(9);
    for (const std::uint16_t floor : {10, 100}) {
        SCOPED_TRACE(floor);
        ChangeRoutine1();
        ASSERT_NE(Routine1InGame(), PristineRoutine1());
        StartFloor(floor);
        EXPECT_EQ(Routine1InGame(), PristineRoutine1());
    }
    ASSERT_FALSE(game::FindFloorRecordOf(1, 46).has_value());
    for (const std::uint16_t floor : {9, 46, 47}) {
        SCOPED_TRACE(testing::Message() << "type 1, floor " << floor);
        ChangeRoutine1();
        StartFloorOfType1(floor);
        EXPECT_EQ(Routine1InGame(), PristineRoutine1());
    }
}

// --- The Perikan tengu -------------------------------------------------------------

// Types 305-307 on type 200's record by floor band, with the fixed bytes; the
// other floors keep type 200's values.
TEST_F(PerikanFreeTest, ThePerikanTenguStatusesByFloorBand) {
    struct Case {
        std::uint16_t floor;
        std::optional<game::CharaStatusValues> values;
    };
    const Case cases[] = {
        {1, game::CharaStatusValues{25, 19, 6, 2, 15}},  {24, game::CharaStatusValues{25, 19, 6, 2, 15}},
        {25, game::CharaStatusValues{38, 26, 8, 4, 35}}, {46, game::CharaStatusValues{38, 26, 8, 4, 35}},
        {47, game::CharaStatusValues{40, 40, 9, 4, 250}}, {99, game::CharaStatusValues{40, 40, 9, 4, 250}},
        {100, std::nullopt},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        ExpectedStatus expected(200);
        if (c.values) {
            const game::CharaStatusValues& v = *c.values;
            expected.S(v.maxHp, v.attack, v.defence, v.speed, v.exp);
        }
        expected.B(Rec::kByte29, 6).B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF).Drop(0, 0);
        for (const int type : {305, 306, 307}) {
            EXPECT_EQ(StatusRecordInGame(game, Monster(type)), expected.record) << type;
        }
    }
}

// Names with mark 0, and only 305 takes the look of 301 (plus one).
TEST_F(PerikanFreeTest, OnlyTheFirstTenguTakesThePerikansLook) {
    PerikanFree& hack = Play(30);
    StartFloor(30);
    const auto stored = [&](int type) -> const game::MonsterStatusAll& {
        return hack.monsterStatus.Statuses().at(Monster(type));
    };
    const auto lookOf = [](const game::MonsterStatusAll& status) {
        return status.Header()[game::MonsterStatusHeader::kLook];
    };
    const int perikanLook = lookOf(PristineStatus(Monster(301)));
    const int mamulLook = lookOf(PristineStatus(Monster(200)));
    ASSERT_NE(perikanLook + 1, mamulLook);
    EXPECT_EQ(lookOf(stored(305)), perikanLook + 1);
    EXPECT_EQ(lookOf(stored(306)), mamulLook);
    EXPECT_EQ(lookOf(stored(307)), mamulLook);
    EXPECT_EQ(stored(305).name, "ペリカン天狗２世");
    EXPECT_EQ(stored(306).name, "ペリカン天狗３世");
    EXPECT_EQ(stored(307).name, "ペリカン天狗４世");
    EXPECT_EQ(stored(305).nameColour, PristineStatus(Monster(200)).nameColour);
}

// --- Monsters ----------------------------------------------------------------------

class PerikanFreeMonsters : public PerikanFreeTest {
protected:
    // A monster on a started floor; the next driver tick is an ordinary one.
    CharaBuilder Monster(std::uint16_t floor, std::uint16_t species, std::uint16_t level) {
        // An inventory item: the snapshot's template of new held items.
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        Play(floor);
        StartFloor(floor);
        NewTurn(11);
        return PlaceMonster(species, level);
    }
    std::uint16_t HeldKind(std::size_t slot) {
        const std::uint32_t item = game::ConstObjView(ReadRecord())[CharaRecord::kHeldItems[slot]];
        return item == 0 ? 0 : Mem().Get(game::GameAddress{item} + ItemRecord::kKind);
    }
};

// Tengu by level with the speed drawn (2 below 128, else 4), bits 0x06 of
// +343 and a trap item held; a marked one is left alone.
TEST_F(PerikanFreeMonsters, TenguGetTheirStatusTheirBitsAndATrapItem) {
    struct Case {
        std::uint16_t level;
        int speedDraw, trapDraw;
        game::CharaStatusValues values;
        std::uint16_t trapKind;
    };
    const Case cases[] = {
        {1, 127, 0, {16, 6, 5, 2, 12}, 570},
        {2, 128, 1, {50, 10, 10, 4, 60}, 571},
        {3, 383, 28, {100, 27, 15, 2, 300}, 605},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Monster(30, 104, c.level).Set(CharaRecord::kMove2, 0x81);
        ExpectedChara expected(ReadRecord());
        expected.Marked(c.values).Set(CharaRecord::kMove2, 0x87);
        DriverTick({c.speedDraw, c.trapDraw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(HeldKind(0), c.trapKind);
        expected.Set(CharaRecord::kHeldItems[0], game::ConstObjView(ReadRecord())[CharaRecord::kHeldItems[0]]);
        EXPECT_EQ(ReadRecord(), expected.record);
    }
    // Marked already: nothing drawn, nothing written.
    PlaceMonster(104, 1, 20, 20, "ケルナ+");
    const game::ObjRecordBuffer before = ReadRecord();
    DriverTick({0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(ReadRecord(), before);
}

// Ninjas of levels 1 to 3 fill held-item slots 1 to 3, 4 and 5, a draw each.
TEST_F(PerikanFreeMonsters, NinjasCarryATrapItemPerLevelAndTwo) {
    for (const std::uint16_t level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        Monster(30, 124, level);
        std::vector<int> draws;
        for (int slot = 1; slot <= level + 2; ++slot) draws.push_back(slot);
        DriverTick(draws);
        EXPECT_EQ(drawsLeft, 0u);
        // Draws 1 to 5 pick 571, 572, 573, 574 and 576 (575 is no trap item).
        constexpr std::uint16_t kPicked[] = {571, 572, 573, 574, 576};
        for (std::size_t slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(HeldKind(slot - 1), slot <= level + 2u ? kPicked[slot - 1] : 0) << slot;
        }
        EXPECT_TRUE(!game::IsCharaNameUnmarked(game::ConstObjView(ReadRecord())));
    }
}

// Perikans of level 2 from floor 20 and of level 3 from floor 47, up to 99;
// elsewhere only the mark.
TEST_F(PerikanFreeMonsters, PerikansAreStrongerDeepDown) {
    struct Case {
        std::uint16_t floor, level;
        std::optional<game::CharaStatusValues> values;
    };
    const Case cases[] = {
        {19, 2, std::nullopt},
        {20, 2, game::CharaStatusValues{75, 20, 15, 4, 70}},
        {46, 2, game::CharaStatusValues{75, 20, 15, 4, 70}},
        {46, 3, std::nullopt},
        {47, 2, game::CharaStatusValues{80, 30, 18, 4, 500}},
        {99, 3, game::CharaStatusValues{80, 30, 18, 4, 500}},
        {50, 1, std::nullopt},
        {50, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " level " << c.level);
        Monster(c.floor, 123, c.level);
        ExpectedChara expected(ReadRecord());
        if (c.values) {
            expected.Marked(*c.values);
        } else {
            expected.Mark();
        }
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected.record);
    }
}

// --- Staffs ------------------------------------------------------------------------

// New or changed staffs 359, 364, 367 get r(3) more charges, 363 and 372 r(4);
// a stamped one keeps its number.
TEST_F(PerikanFreeMonsters, FiveStaffsGetExtraChargesOnce) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t number;
    };
    const Case cases[] = {
        {359, 5, 6}, {364, 2, 6}, {367, 3, 4}, {363, 7, 7}, {372, 4, 4}, {351, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Play(30);
        StartFloor(30);
        NewTurn(11);
        PlaceItem(c.kind, 4);
        const game::ObjRecordBuffer expected = WithNumberStamped(ReadRecord(), c.number);
        DriverTick({c.draw});
        EXPECT_EQ(ReadRecord(), expected);
        DriverTick({c.draw});
        EXPECT_EQ(ReadRecord(), expected);
    }
}

}  // namespace
}  // namespace sim
