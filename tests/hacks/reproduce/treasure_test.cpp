// Treasure through the real driver and per-object pass with scripted draws:
// the golden stairs on the search floors, the run they start over five floor
// starts, the next floor number while it starts, the hero's colour and the
// gitan piles of the treasure floors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/staged_writes.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/item_kind.h"
#include "items/original_traps.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"
#include "treasure_fixture.h"

namespace {

using game::DungeonStateRecord;
using GoldStairs = items::OriginalTrapGoldKaidan;

class TreasureStages : public sim::TreasureTest {
protected:
    // The golden stairs' record revealed, then a pass.
    void RevealStairs(std::uint32_t i = 0) {
        Mem().SetU8(game.Record(kFirstTrap + i) + GoldStairs::kStage.Offset(), GoldStairs::kRevealed);
        Pass();
    }
    std::uint16_t FloorNumber() { return Mem().U16(DungeonStateAt(DungeonStateRecord::kFloorIndex.Offset())); }
    // A new floor without the traps of the one before.
    void StartTrapFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        for (std::uint32_t i = 0; i < 3; ++i) ClearRecord(kFirstTrap + i);
        StartFloor(floor, draws);
    }
    // The hack in `stage` after its first floor start on `floor`.
    Treasure& PlayInStage(std::uint16_t floor, std::int32_t stage) {
        auto& hack = Play(floor);
        DriverTick();
        hack.stage = stage;
        return hack;
    }
};

// Stairs are due only on a first start of a search floor in stage 0, with a
// draw below 40 of 100.
TEST_F(TreasureStages, StairsDueOnFirstStartsOfSearchFloors) {
    struct Case {
        std::uint16_t floor;
        int draw;
        std::int32_t stage;
        std::uint8_t stairsDone;
    };
    const Case cases[] = {
        {6, 0, 0, 1},   {7, 39, 0, 0},  {7, 40, 0, 1},  {11, 139, 0, 0}, {12, 0, 0, 1}, {24, 0, 0, 1},
        {25, 0, 0, 0},  {30, 0, 0, 0},  {31, 0, 0, 1},  {79, 0, 0, 1},   {80, 0, 0, 0}, {86, 0, 0, 0},
        {87, 0, 0, 1},  {9, 0, 2, 1},
    };
    for (const Case& c : cases) {
        auto& hack = Play(3);
        hack.stage = c.stage;
        StartFloor(c.floor, {c.draw});
        EXPECT_EQ(hack.stairsDone, c.stairsDone) << c.floor << " " << c.draw;
        EXPECT_EQ(hack.lastFloorNumber, c.floor);
    }
}

// The first plain trap of a floor with stairs due becomes the stairs; their
// reveal starts the run, which points the next floor number back while the
// stage is 1 and runs out over five floor starts.
TEST_F(TreasureStages, StairsStartARunOfFiveFloorStarts) {
    auto& hack = Play(5);
    StartFloor(8, {0});
    ASSERT_EQ(hack.stairsDone, 0);
    PlaceTrap(9, 0);  // not plain
    PlaceTrap(12, 1);
    PlaceTrap(13, 2);
    Pass();
    EXPECT_EQ(TrapKind(0), 9);
    EXPECT_EQ(TrapKind(1), hack.goldenStairsKind);
    EXPECT_EQ(TrapKind(2), 13);
    EXPECT_EQ(hack.stairsDone, 1);
    EXPECT_EQ(hack.stage, 0);
    EXPECT_EQ(HeroU8(game::CharaRecord::kByte497.Offset()), 112);

    RevealStairs(1);
    EXPECT_EQ(hack.stage, 1);
    EXPECT_FALSE(hack.IsTreasureFloor() && hack.lastRunFloor != 0);
    // No new turn yet: the floor number stays.
    EXPECT_EQ(FloorNumber(), 8);
    NewTurn(11);
    EXPECT_EQ(FloorNumber(), 6);
    EXPECT_EQ(hack.lastFloorNumber, 0);
    EXPECT_EQ(HeroU8(game::CharaRecord::kByte497.Offset()), 156);
    // Set already: the next new turn leaves it.
    NewTurn(12);
    for (const auto& [offset, size] : RecordWrites(game::ObjTable::kDungeonStateRecord)) {
        EXPECT_FALSE(offset <= DungeonStateRecord::kFloorIndex.Offset() && DungeonStateRecord::kFloorIndex.Offset() < offset + size);
    }

    struct Step {
        std::uint16_t floor;
        std::int32_t stage;
        std::uint8_t lastRunFloor;
    };
    const Step steps[] = {{6, 2, 0}, {7, 3, 0}, {8, 4, 0}, {9, 5, 0}, {10, 0, 1}, {11, 0, 0}};
    for (const Step& s : steps) {
        StartTrapFloor(s.floor, {0});
        EXPECT_EQ(hack.stage, s.stage) << s.floor;
        EXPECT_EQ(hack.lastRunFloor, s.lastRunFloor) << s.floor;
        EXPECT_EQ(hack.IsTreasureFloor(), s.stage != 0 || s.lastRunFloor != 0) << s.floor;
        // Stairs again only once the run is over.
        EXPECT_EQ(hack.stairsDone, s.floor == 11 ? 0 : 1) << s.floor;
    }
    Pass();
    EXPECT_EQ(HeroU8(game::CharaRecord::kByte497.Offset()), 112);
}

// While the stage is 1 each new turn points the floor number by the current
// floor's range; elsewhere it stays.
TEST_F(TreasureStages, NextFloorNumberByRange) {
    const std::uint16_t cases[][2] = {{7, 6}, {11, 6}, {25, 25}, {30, 25}, {80, 81}, {86, 81}, {12, 12}, {50, 50}};
    for (const auto& [floor, next] : cases) {
        PlayInStage(floor, 1);
        NewTurn(20);
        EXPECT_EQ(FloorNumber(), next) << floor;
    }
}

// The same floor number twice does not advance the stage, but in stage 1
// after the first turns it does; floor 1 resets a run.
TEST_F(TreasureStages, RepeatedFloorNumbersAndFloor1) {
    auto& hack = PlayInStage(5, 2);
    StartFloor(20);
    EXPECT_EQ(hack.stage, 3);
    StartFloor(20);
    EXPECT_EQ(hack.stage, 3);

    hack.stage = 1;
    NewTurn(1);
    EXPECT_EQ(hack.lastFloorNumber, 20);
    NewTurn(2);
    EXPECT_EQ(hack.lastFloorNumber, 0);
    StartFloor(20);
    EXPECT_EQ(hack.stage, 2);

    hack.stage = 4;
    StartFloor(1);
    EXPECT_EQ(hack.stage, 0);
    EXPECT_EQ(hack.lastRunFloor, 0);
}

// Traps with both bits 0x08 and 0x10 of +96, and traps already stamped, are
// never turned.
TEST_F(TreasureStages, LeftTraps) {
    auto& hack = Play(5);
    StartFloor(25, {0});
    PlaceTrap(12, 0);
    game.Trap(kFirstTrap, 12).Set(game::ObjRecord::kPlaceState, 0x18);
    PlaceTrap(13, 1);
    game.Trap(kFirstTrap + 1, 13).Set(game::TrapRecord::kKindWord492, 13);
    Pass();
    EXPECT_EQ(TrapKind(0), 12);
    EXPECT_EQ(TrapKind(1), 13);
    EXPECT_EQ(hack.stairsDone, 0);
}

// ---- Gitan.

class TreasureGitan : public sim::TreasureTest {};

// New piles of a treasure floor's start get 1000-2000 or 10; a normal
// floor's and a later turn's keep their amount.
TEST_F(TreasureGitan, PilesOfTreasureFloorStarts) {
    struct Case {
        std::int32_t stage;
        std::uint16_t turns;
        std::vector<int> draws;
        std::int32_t number;
    };
    const Case cases[] = {
        {0, 1, {0, 0}, 77},        {2, 1, {199, 500}, 1500}, {2, 0, {455, 1000}, 2000},
        {2, 1, {200, 500}, 10},    {5, 1, {0, 0}, 1000},     {2, 10, {0, 0}, 77},
    };
    for (const Case& c : cases) {
        auto& hack = Play(5, c.turns);
        DriverTick();
        hack.stage = c.stage;
        PlaceItem(game::ItemKind::kGitanPile, 77);
        Pass(c.draws);
        EXPECT_EQ(game::GetItemNumber(game::ConstObjView(ReadRecord())), c.number) << c.stage << " " << c.turns << " " << c.draws[0];
    }
}


// Kind 215 written as 198 is rebuilt as a plain 215; written as another kind
// it is left.
TEST_F(TreasureGitan, Kind215WrittenAs198Rebuilt) {
    Play(5);
    DriverTick();
    PlaceItem(215).Set(game::ItemRecord::kWrittenKind, 100);
    Pass();
    EXPECT_EQ(ItemValue(game::ItemRecord::kWrittenKind), 100);
    Pass();
    EXPECT_FALSE(RecordWritten());
    PlaceItem(215).Set(game::ItemRecord::kWrittenKind, 198);
    Pass();
    EXPECT_EQ(ItemValue(game::ObjRecord::kKind), 215);
    EXPECT_NE(ItemValue(game::ItemRecord::kWrittenKind), 198);
}

// ---- Tables.

constexpr std::size_t kTreasureMonsterRows = 40;
constexpr std::size_t kTreasureTrapRows = 40;
constexpr int kTreasureListRows = 16;
constexpr std::uint16_t kTreasureFillerKind = 1000;
constexpr int kTreasurePopTypeWithoutList = 13;

sim::DungeonBlockSpec TreasurePopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 100, 1}, {5, 10, 8, 88, 1}};
    spec.monsters.resize(kTreasureMonsterRows, {150, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 9}, {1, 99, 3, 29}};
    spec.traps.resize(kTreasureTrapRows, {150, 1, 1, 1});
    sim::AddPaddedItemLists(spec, {{0, {{10, 32}, {10, 197}, {10, 198}}}, {15, {{10, 32}, {10, 396}}}},
                            kTreasureListRows, kTreasureListRows, kTreasureFillerKind);
    return spec;
}

class TreasureTables : public sim::WrittenPopRows<sim::TreasureTest, kTreasureMonsterRows, kTreasureTrapRows> {
protected:
    Treasure& PlayOwn(std::uint16_t floor, std::int32_t stage) {
        auto& hack = SelectIn<Treasure>(TreasurePopBlock(), floor);
        DriverTick();
        hack.stage = stage;
        return hack;
    }
    std::map<int, std::uint32_t> Weights(std::uint16_t kind) { return ItemWeights(kind, kTreasurePopTypeWithoutList); }
};

// A normal floor: the dungeon's monsters, trap 29 at 10, the item edits.
TEST_F(TreasureTables, NormalFloor) {
    PlayOwn(5, 0);
    StartFloor(6);
    EXPECT_EQ(MonstersOn(6), (sim::PopWeights{{{100, 1}, 7}, {{88, 1}, 8}}));
    EXPECT_EQ(TrapsOn(6), (sim::PopWeights{{{9, 0}, 5}, {{29, 0}, 10}}));
    using W = std::map<int, std::uint32_t>;
    EXPECT_EQ(Weights(32), (W{{0, 10}, {15, 10}}));
    EXPECT_EQ(Weights(197), (W{{0, 40}}));
    EXPECT_EQ(Weights(198), W{});
    EXPECT_EQ(Weights(396), W{});
    EXPECT_EQ(Weights(566), W{});
}

// The run's floors, to the last inclusive: the treasure monsters by floor,
// trap 29 at 40, floor table 0 holding the list of the floor number alone.
TEST_F(TreasureTables, TreasureFloors) {
    using W = std::map<int, std::uint32_t>;
    PlayOwn(5, 2);
    StartFloor(11);
    EXPECT_EQ(MonstersOn(11), (sim::PopWeights{{sim::TypeKey(265), 14}, {sim::TypeKey(255), 14},
                                               {sim::TypeKey(299), 13}, {sim::TypeKey(233), 13},
                                               {sim::TypeKey(219), 13}, {sim::TypeKey(283), 13}}));
    EXPECT_EQ(TrapsOn(11), (sim::PopWeights{{{9, 0}, 5}, {{29, 0}, 40}}));
    EXPECT_EQ(Weights(32), (W{{15, 10}}));
    EXPECT_EQ(Weights(214), (W{{0, 10}}));
    EXPECT_EQ(Weights(197), W{});
    EXPECT_EQ(Weights(566), W{});

    auto& hack = Hack();
    hack.stage = 5;
    StartFloor(30);
    ASSERT_EQ(hack.lastRunFloor, 1);
    EXPECT_EQ(MonstersOn(30), (sim::PopWeights{{sim::TypeKey(188), 22}, {sim::TypeKey(225), 22},
                                               {sim::TypeKey(284), 22}, {sim::TypeKey(277), 14}}));
    EXPECT_EQ(Weights(53), (W{{0, 10}}));
    EXPECT_EQ(Weights(214), W{});

    StartFloor(40);
    EXPECT_EQ(hack.IsTreasureFloor(), false);
    EXPECT_EQ(Weights(566), W{});
    EXPECT_EQ(TrapsOn(40), (sim::PopWeights{{{9, 0}, 5}, {{29, 0}, 10}}));

    hack.stage = 3;
    StartFloor(50);
    EXPECT_EQ(Weights(566), (W{{0, 100}}));
    EXPECT_EQ(Weights(4), (W{{0, 20}}));
}

// ---- The floor's map and statuses.

constexpr std::uint16_t kTreasureMarker = 0x7777;
using TreasureWords = std::vector<std::uint16_t>;

class TreasureMap : public sim::TreasureTest {
protected:
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    TreasureWords StateWords350() {
        TreasureWords words;
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16(State() + 350 + 2 * k));
        return words;
    }
    void MarkStateWords350() {
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kTreasureMarker);
    }
    std::uint8_t Section9HeadByte() {
        return Mem().U8(game::TheGameSnapshot().dungeonSections[game::kMapVariantSection] + 4);
    }
    std::pair<std::uint16_t, std::uint8_t> DropInGame(int type) {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
        const game::ConstMonsterStatusView view(record);
        return {view[game::MonsterStatusRecord::kDropItem], view[game::MonsterStatusRecord::kDropRate]};
    }
    // What the patch writes of bytes that differ.
    std::vector<Write> Staged(void (*patch)()) {
        return Run([patch] {
            const game::StagedWrites staged;
            patch();
        });
    }
    std::uint16_t MaxHpInGame(int type) {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
        return game::ConstMonsterStatusView(record)[game::MonsterStatusRecord::kMaxHp];
    }
};

// Sections 4 and 3 and the words at +350 by the stage the floor start
// leaves; type 277's status and the drops of 260 and 261 with them.
TEST_F(TreasureMap, RowsAndStatusesByStage) {
    const TreasureWords base4{6, 3, 1, 4, 4, 1, 2, 0, 6, 4, 2, 16, 4, 0, 2, 2, 0};
    TreasureWords run4 = base4;
    run4[8] = run4[14] = run4[15] = 0;
    const TreasureWords zeros(17, 0);
    TreasureWords first3(17, 0);
    first3[0] = 200;
    TreasureWords last3(17, 0);
    last3[13] = 100;
    const TreasureWords marked(8, kTreasureMarker);
    const TreasureWords lastWords{kTreasureMarker, kTreasureMarker, 1, 0, 0, 0, 0, 0};
    struct Case {
        std::int32_t stageBefore;
        std::uint16_t floor;
        TreasureWords section4;
        TreasureWords section3;  // empty: the floor's own rows
        TreasureWords words350;
        std::uint16_t hp277;
        std::pair<std::uint16_t, std::uint8_t> drop277;
        std::uint16_t drop260;
        std::uint16_t drop261;
    };
    const Case cases[] = {
        {0, 12, base4, {}, marked, 200, {0, 3}, 360, 361},
        {0, 8, base4, first3, marked, 200, {0, 3}, 360, 361},
        {2, 20, run4, first3, marked, 150, {0, 100}, 361, 374},
        {5, 21, zeros, last3, lastWords, 150, {0, 100}, 361, 374},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        auto& hack = Play(5);
        DriverTick();
        hack.stage = c.stageBefore;
        Dungeon().Enter(c.floor);
        MarkStateWords350();
        const auto own3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        StartFloor(c.floor, {0});
        for (const TreasureWords& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, c.section4);
        const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        if (c.section3.empty()) {
            // Every row the floor's own.
            ASSERT_FALSE(rows3.empty());
            EXPECT_NE(std::ranges::find(own3, rows3[0]), own3.end());
            for (const TreasureWords& row : rows3) EXPECT_EQ(row, rows3[0]);
        } else {
            for (const TreasureWords& row : rows3) EXPECT_EQ(row, c.section3);
        }
        EXPECT_EQ(StateWords350(), c.words350);
        EXPECT_GE(Section9HeadByte(), 24);
        EXPECT_LE(Section9HeadByte(), 33);
        EXPECT_EQ(MaxHpInGame(277), c.hp277);
        EXPECT_EQ(DropInGame(277), c.drop277);
        EXPECT_EQ(DropInGame(260), (std::pair<std::uint16_t, std::uint8_t>{c.drop260, 8}));
        EXPECT_EQ(DropInGame(261), (std::pair<std::uint16_t, std::uint8_t>{c.drop261, 8}));
    }
}

// Floor-record bytes on each new turn: 84 in stages 1 to 4, else 83; a
// repeated new turn writes nothing.
TEST_F(TreasureMap, FloorRecordBytesByStage) {
    const std::pair<std::int32_t, std::uint8_t> cases[] = {{0, 83}, {1, 84}, {4, 84}, {5, 83}};
    std::uint16_t turns = 20;
    auto& hack = Play(40);
    DriverTick();
    for (const auto& [stage, kind] : cases) {
        hack.stage = stage;
        NewTurn(++turns);
        EXPECT_EQ(sim::FloorRecordKinds(Mem(), 99), std::vector<std::uint8_t>(99, kind)) << stage;
        EXPECT_TRUE(NewTurn(++turns).empty()) << stage;
    }
}

// On the last run floor the module patch is on from its start and further
// ticks write nothing; the next floor start puts the pristine operands back.
TEST_F(TreasureMap, LastRunFloorPatch) {
    auto& hack = Play(5);
    DriverTick();
    hack.stage = 5;
    StartFloor(20);
    ASSERT_EQ(hack.lastRunFloor, 1);
    EXPECT_TRUE(Staged([] { game::PatchMain10009(true); }).empty());
    EXPECT_TRUE(DriverTick().empty());

    StartFloor(21);
    EXPECT_EQ(hack.lastRunFloor, 0);
    EXPECT_TRUE(Staged([] { game::PatchMain1000E(40, 10); }).empty());
    EXPECT_FALSE(Staged([] { game::PatchMain10009(true); }).empty());
}

}  // namespace
