// HalfFloor, 106Floor and FloorSugoroku against the simulated game: the
// floor numbers they rewrite through the driver's pass, HalfFloor's new
// bracelets and staffs, and 106Floor's appearance tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/monster_pop_control.h"
#include "hacks/floor/106_floor.h"
#include "hacks/floor/floor_sugoroku.h"
#include "hacks/floor/half_floor.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/dungeon_block_builder.h"

namespace sim {
namespace {

using game::DungeonStateRecord;
using game::ItemRecord;

// The hack selected on a floor of dungeon type kType; the dungeon state's
// floor numbers as the game holds them.
template <typename HackClass, std::uint8_t kType = 15>
class FloorNumbersTest : public HakujaHackTest<HackClass, kType> {
protected:
    std::uint16_t FloorNumber() { return this->Mem().Get(this->DungeonStateAt(0) + DungeonStateRecord::kFloorIndex); }
    std::uint16_t CurrentFloor() {
        return this->Mem().Get(this->DungeonStateAt(0) + DungeonStateRecord::kCurrentFloor);
    }
    std::uint8_t FloorByte446() { return this->Mem().Get(this->DungeonStateAt(0) + DungeonStateRecord::kFloorByte446); }
    void SetFloorNumber(std::uint16_t number) {
        this->Mem().Set(this->DungeonStateAt(0) + DungeonStateRecord::kFloorIndex, number);
    }
    // The game on a new `floor` building floor `number`, ticked without the
    // driver: the driver's next tick is the floor's start. The dungeon state then.
    game::ObjRecordBuffer EnterFloor(std::uint16_t floor, std::optional<std::uint16_t> number = {}) {
        this->Dungeon().Enter(floor);
        if (number) SetFloorNumber(*number);
        this->SetTurns(0);
        this->Tick();
        return StateRecord();
    }
    // A floor start on `floor` while the game already builds floor `number`.
    void StartFloorBuilding(std::uint16_t floor, std::uint16_t number, const std::vector<int>& draws = {}) {
        EnterFloor(floor, number);
        this->DriverTick(draws);
    }
    // The dungeon state as the game holds it, but for the weight totals that
    // the driver takes over with a floor change.
    game::ObjRecordBuffer StateRecord() {
        game::ObjRecordBuffer record = this->ReadRecord(game::ObjTable::kDungeonStateRecord);
        const game::ObjView view(record);
        view.Set(DungeonStateRecord::kMonsterPopTotal, 0);
        view.Set(DungeonStateRecord::kTrapPopTotal, 0);
        return record;
    }
    // The record with the floor number set, and the current floor and the floor byte when given.
    static game::ObjRecordBuffer Renumbered(game::ObjRecordBuffer record, std::uint16_t number,
                                            std::optional<std::uint16_t> floorAndByte = {}) {
        const game::ObjView view(record);
        view.Set(DungeonStateRecord::kFloorIndex, number);
        if (floorAndByte) {
            view.Set(DungeonStateRecord::kCurrentFloor, *floorAndByte);
            view.Set(DungeonStateRecord::kFloorByte446, *floorAndByte);
        }
        return record;
    }
};

// ---- HalfFloor

using HalfFloorTest = FloorNumbersTest<hacks::VeyraHackHalfFloor>;

// Odd floors are played; an even one is left at once for the next, through
// +336 alone; a floor whose number already differs from it is left alone.
TEST_F(HalfFloorTest, EvenFloorsAreLeftForTheNext) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t number;  // +336 as the game holds it
        std::uint16_t expected;
    };
    const Case cases[] = {{1, 1, 1}, {2, 2, 3}, {3, 3, 3}, {98, 98, 99}, {4, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " number " << c.number);
        Play(c.floor);
        SetFloorNumber(c.number);
        const game::ObjRecordBuffer before = StateRecord();
        NewTurn(11);
        EXPECT_EQ(StateRecord(), Renumbered(before, c.expected));
    }
}

// Reaching floor 2 sends the hero on to 3 at the floor start; floor 3 is played.
TEST_F(HalfFloorTest, FloorTwoIsSkippedOnArrival) {
    Play(1);
    StartFloor(2);
    EXPECT_EQ(FloorNumber(), 3);
    EXPECT_EQ(CurrentFloor(), 2);
    StartFloor(3);
    NewTurn(11);
    EXPECT_EQ(FloorNumber(), 3);
}

// New bracelets take a durability of 15 + draw % 6, new staffs but 371
// half their charges plus one (their second counter cleared); stamped ones
// and other kinds keep theirs. Each new item is stamped.
TEST_F(HalfFloorTest, NewBraceletsAndStaffsComeWeaker) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        bool known;
        int draw;
        std::uint16_t durability;
        std::int32_t expectedNumber;
        std::uint16_t aux;
    };
    const Case cases[] = {
        {"bracelet draw 0", 85, 2, false, 0, 15, 2, 7},
        {"bracelet draw 11", 120, 0, false, 11, 20, 0, 7},
        {"staff of 5", 360, 5, false, 0, 40, 3, 0},
        {"staff of 0", 351, 0, false, 0, 40, 1, 0},
        {"staff of 8", 386, 8, false, 0, 40, 5, 0},
        {"staff 371", 371, 5, false, 0, 40, 5, 7},
        {"stamped bracelet", 85, 2, true, 3, 40, 2, 7},
        {"stamped staff", 360, 5, true, 0, 40, 5, 7},
        {"a sword", 3, 5, false, 0, 40, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(3);
        ItemBuilder item = c.known ? PlaceKnownItem(c.kind, c.number) : PlaceItem(c.kind, c.number);
        item.Set(ItemRecord::kDurability, 40).Set(ItemRecord::kAuxValue, 7);
        game::ObjRecordBuffer expected = ReadRecord();
        NewTurn(11, {c.draw});
        const game::ObjView view(expected);
        view.Set(ItemRecord::kDurability, c.durability);
        view.Set(ItemRecord::kNumber, c.expectedNumber);
        view.Set(ItemRecord::kAuxValue, c.aux);
        view.Set(ItemRecord::kKindStamp, c.kind);
        view.Set(ItemRecord::kKindStampCopy, c.kind);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// ---- 106Floor

using Floor106Base = WrittenPopRows<FloorNumbersTest<hacks::VeyraHack106Floor, 16>, 20, 40>;

class Floor106Test : public Floor106Base {
protected:
    static constexpr std::uint16_t kPelican = 304;

    // A block whose monster rows and item lists have room for the hack's own.
    static DungeonBlockSpec OwnBlock() {
        DungeonBlockSpec spec = DeepDungeonSpec(16);
        spec.monsters = {{1, 98, 6, 94, 1}, {85, 10, 4, 102, 3}};
        spec.monsters.resize(20, {150, 1, 1, 1, 1});
        spec.traps.resize(40, {150, 1, 1, 1});
        const std::map<int, std::vector<PopEntrySpec>> own{
            {7, {{4, 389}, {6, 191}}}, {10, {{5, 389}, {3, 390}}}, {15, {{5, 389}}}, {22, {{2, 389}}}};
        AddPaddedItemLists(spec, own, 4, 4, 700);
        return spec;
    }
    hacks::VeyraHack106Floor& PlayOwn(std::uint16_t floor) {
        return SelectIn<hacks::VeyraHack106Floor>(OwnBlock(), floor);
    }
    // The floor start of `floor` and its first new turn.
    void Arrive(std::uint16_t floor) {
        StartFloor(floor);
        NewTurn(1);
    }
};

// The first arrival on 99 goes back to 93 (+336 alone); the second is left
// alone until a floor of 90 or below arms the bounce again.
TEST_F(Floor106Test, FloorNinetyNineSendsBackOnce) {
    auto& hack = PlayOwn(97);
    Arrive(98);
    EXPECT_EQ(FloorNumber(), 98);
    const game::ObjRecordBuffer before = EnterFloor(99);
    DriverTick();
    EXPECT_EQ(StateRecord(), Renumbered(before, 93));
    EXPECT_TRUE(hack.isSecondPass);
    for (std::uint16_t floor = 93; floor <= 99; ++floor) Arrive(floor);
    EXPECT_EQ(FloorNumber(), 99);
    EXPECT_TRUE(hack.isSecondPass);

    // While the game builds the next floor nothing changes, even on 90.
    StartFloorBuilding(90, 91);
    EXPECT_TRUE(hack.isSecondPass);
    // A new adventure that reaches floor 90 again.
    Arrive(90);
    EXPECT_FALSE(hack.isSecondPass);
    StartFloor(99);
    EXPECT_EQ(FloorNumber(), 93);
}

// Selected on floor 95, the first arrival on 99 still goes back; on 99 with
// the next floor already built nothing happens.
TEST_F(Floor106Test, SelectedOnNinetyFive) {
    auto& hack = PlayOwn(95);
    StartFloorBuilding(99, 100);
    EXPECT_EQ(FloorNumber(), 100);
    EXPECT_FALSE(hack.isSecondPass);
    SetFloorNumber(99);
    NewTurn(1);
    EXPECT_EQ(FloorNumber(), 93);
    EXPECT_TRUE(hack.isSecondPass);
}

// The pelican comes on floors 90-93 with weight 10 on the first pass only:
// the second pass writes the rows of extra 0 (mode 2), from its first new turn.
TEST_F(Floor106Test, ThePelicanOnTheFirstPassOnly) {
    const PopKey pelican = TypeKey(kPelican);
    const std::vector<std::uint8_t> pelicanRow{90, 4, 10, 0, static_cast<std::uint8_t>(pelican.first),
                                               static_cast<std::uint8_t>(pelican.second)};
    const PopRows ownRows{{1, 98, 6, 0, 94, 1}, {85, 10, 4, 0, 102, 3}};
    const auto heldRows = [&] {
        PopRows rows = MonsterRowsHeld();
        std::ranges::sort(rows);
        return rows;
    };
    PopRows withPelican = ownRows;
    withPelican.push_back(pelicanRow);
    std::ranges::sort(withPelican);

    auto& hack = PlayOwn(89);
    Arrive(91);
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopAll);
    EXPECT_EQ(heldRows(), withPelican);
    EXPECT_EQ(MonstersOn(91), (PopWeights{{{94, 1}, 6}, {{102, 3}, 4}, {pelican, 10}}));

    StartFloor(99);
    Arrive(93);
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
    EXPECT_EQ(heldRows(), ownRows);
    EXPECT_EQ(MonstersOn(93), (PopWeights{{{94, 1}, 6}, {{102, 3}, 4}}));

    Arrive(90);
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopAll);
    EXPECT_EQ(heldRows(), withPelican);
}

// やりすごしの壺 leaves every list; 呪いの壺 comes into the pot floor table,
// the normal shop and the pot shop at 15; other kinds stay.
TEST_F(Floor106Test, PotTables) {
    PlayOwn(4);
    StartFloor(5);
    constexpr int kNoList = 13;
    EXPECT_EQ(ItemWeights(389, kNoList), (std::map<int, std::uint32_t>{}));
    EXPECT_EQ(ItemWeights(402, kNoList), (std::map<int, std::uint32_t>{{10, 15}, {15, 15}, {22, 15}}));
    EXPECT_EQ(ItemWeights(390, kNoList), (std::map<int, std::uint32_t>{{10, 3}}));
}

// ---- FloorSugoroku

using SugorokuTest = FloorNumbersTest<hacks::VeyraHackFloorSugoroku>;

// Selected on 12, floor 12 is not thrown for; 13 becomes 13 + draw % 6 in
// +336, +340 and the floor byte, then that floor is not thrown for again.
TEST_F(SugorokuTest, SelectedOnTwelve) {
    for (const int draw : {0, 3, 11}) {
        SCOPED_TRACE(draw);
        auto& hack = Play(12);
        NewTurn(11, {4});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(FloorNumber(), 12);
        EXPECT_EQ(hack.lastRolledFloor, 12);

        const game::ObjRecordBuffer before = EnterFloor(13);
        const auto rolled = static_cast<std::uint16_t>(13 + draw % 6);
        DriverTick({draw});
        EXPECT_EQ(StateRecord(), Renumbered(before, rolled, rolled));
        EXPECT_EQ(hack.lastRolledFloor, rolled);
        NewTurn(2, {4});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(FloorNumber(), rolled);
    }
}

// From 97, reaching 98: 5 gives 103, bounced to 96; 2 gives 100, bounced to
// 99; 0 keeps 98 and marks it thrown for. A floor the game is leaving, or
// floor 1 (a new adventure), is not thrown for.
TEST_F(SugorokuTest, ThrowsBounceFromTheLastFloor) {
    struct Case {
        int draw;
        std::uint16_t expected;
    };
    for (const Case& c : {Case{5, 96}, Case{2, 99}, Case{0, 98}, Case{1, 99}}) {
        SCOPED_TRACE(c.draw);
        auto& hack = Play(97);
        NewTurn(11);
        StartFloor(98, {c.draw});
        EXPECT_EQ(FloorNumber(), c.expected);
        EXPECT_EQ(CurrentFloor(), c.expected);
        EXPECT_EQ(FloorByte446(), c.expected);
        EXPECT_EQ(hack.lastRolledFloor, c.expected);
        NewTurn(1, {4});
        EXPECT_EQ(drawsLeft, 1u);
    }

    auto& hack = Play(40);
    NewTurn(11);
    StartFloorBuilding(41, 42, {4});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(FloorNumber(), 42);
    StartFloor(1, {4});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(hack.lastRolledFloor, 1);
    StartFloor(2, {4});
    EXPECT_EQ(FloorNumber(), 6);
}

using EndlessSugorokuTest = FloorNumbersTest<hacks::VeyraHackFloorSugoroku, 23>;

// The endless dungeon bounces at 9999; the floor byte takes at most 99.
TEST_F(EndlessSugorokuTest, BouncesAtTheLastOfTenThousand) {
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t expected;
        std::uint8_t floorByte;
    };
    const Case cases[] = {{9998, 5, 9996, 99}, {9999, 0, 9999, 99}, {120, 3, 123, 99}, {50, 4, 54, 54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(static_cast<std::uint16_t>(c.floor - 1));
        NewTurn(11);
        StartFloor(c.floor, {c.draw});
        EXPECT_EQ(FloorNumber(), c.expected);
        EXPECT_EQ(CurrentFloor(), c.expected);
        EXPECT_EQ(FloorByte446(), c.floorByte);
    }
}

}  // namespace
}  // namespace sim
