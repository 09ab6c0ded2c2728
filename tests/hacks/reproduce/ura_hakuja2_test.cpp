// UraHakuja2 selected as the menu selects it and run through the real driver
// against the simulated game: its monster and trap tables in place of the
// block's own, and the monster floor bytes.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "ura_hakuja2_fixture.h"

namespace {

using game::DungeonStateRecord;
using sim::TypeKey;

constexpr std::size_t kUraHakuja2BlockMonsterRows = 60;
constexpr std::size_t kUraHakuja2BlockTrapRows = 40;
constexpr std::uint8_t kUraHakuja2UnlistedFloor = 150;
// A trap kind the hack's table lacks.
constexpr std::uint8_t kUraHakuja2BlockTrapKind = 38;

// The block's own rows on every floor, with room for the hack's.
sim::DungeonBlockSpec UraHakuja2Block() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 82, 3}, {1, 99, 5, 88, 1}};
    spec.monsters.resize(kUraHakuja2BlockMonsterRows, {kUraHakuja2UnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, kUraHakuja2BlockTrapKind}};
    spec.traps.resize(kUraHakuja2BlockTrapRows, {kUraHakuja2UnlistedFloor, 1, 1, 1});
    return spec;
}

class UraHakuja2Tables
    : public sim::WrittenPopRows<sim::UraHakuja2Test, kUraHakuja2BlockMonsterRows, kUraHakuja2BlockTrapRows> {
protected:
    hacks::VeyraHackUraHakuja2& PlayOwn(std::uint16_t floor) {
        return SelectIn<hacks::VeyraHackUraHakuja2>(UraHakuja2Block(), floor);
    }
};

// The written rows of the floor are the hack's alone, the block's gone.
TEST_F(UraHakuja2Tables, MonstersOfTheFirstAndLastFloors) {
    PlayOwn(5);
    const sim::PopWeights firstFloors{{TypeKey(200), 10}, {TypeKey(201), 10}, {TypeKey(240), 10}};
    sim::PopWeights secondFloor = firstFloors;
    secondFloor[TypeKey(298)] = 5;
    const sim::PopWeights lastFloor{
        {TypeKey(177), 10}, {TypeKey(183), 10}, {TypeKey(189), 5}, {TypeKey(204), 10},
        {TypeKey(213), 7},  {TypeKey(216), 5},  {TypeKey(264), 10}, {TypeKey(274), 10},
        {TypeKey(282), 1},  {TypeKey(288), 10}, {TypeKey(291), 10},
    };
    struct Case {
        std::uint16_t floor;
        const sim::PopWeights& wanted;
    };
    for (const Case& c : {Case{1, firstFloors}, Case{2, secondFloor}, Case{99, lastFloor}}) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.wanted);
    }
}

// 232 rows of 137 types, the sixteen appended first before the others by
// type id; every floor 1-99 has monsters, none past it.
TEST_F(UraHakuja2Tables, MonsterTableCoversFloors1To99) {
    hacks::VeyraHackUraHakuja2& hack = PlayOwn(5);
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    const hack::PopTable& table = hack.monsterPop.table;
    ASSERT_EQ(table.size(), 232u);
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    const game::Monster first(192);
    EXPECT_EQ(std::pair(table[0].id, table[0].level), std::pair(first.kind, std::uint8_t(first.level)));
    std::set<std::pair<std::uint16_t, std::uint8_t>> types;
    std::vector<int> rowsOnFloor(101, 0);
    for (const hack::PopData& entry : table) {
        types.insert({entry.id, entry.level});
        for (int floor = entry.firstFloor; floor <= entry.LastFloor(); ++floor) ++rowsOnFloor[floor];
    }
    EXPECT_EQ(types.size(), 137u);
    EXPECT_EQ(rowsOnFloor[0], 0);
    EXPECT_EQ(rowsOnFloor[100], 0);
    for (int floor = 1; floor <= 99; ++floor) EXPECT_GT(rowsOnFloor[floor], 0) << floor;
}

// Six kinds start below floor 1 and stop after 89; 7 starts on 10 and 39 on
// 11; the block's own kind never comes.
TEST_F(UraHakuja2Tables, TrapsByFloor) {
    PlayOwn(5);
    const std::set<int> endAt89{11, 16, 25, 26, 27, 34};
    struct Case {
        std::uint16_t floor;
        bool to89;
        bool has7;
        bool has39;
    };
    const Case cases[] = {{1, true, false, false}, {9, true, false, false}, {10, true, true, false},
                          {11, true, true, true},  {21, true, true, true},  {89, true, true, true},  {90, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        sim::PopWeights traps = TrapsOn(c.floor);
        EXPECT_FALSE(traps.contains({kUraHakuja2BlockTrapKind, 0}));
        for (const int kind : endAt89) EXPECT_EQ(traps.contains({kind, 0}), c.to89) << kind;
        EXPECT_EQ(traps.contains({7, 0}), c.has7);
        EXPECT_EQ(traps.contains({39, 0}), c.has39);
        EXPECT_EQ(traps[sim::PopKey(28, 0)], 5u);
        EXPECT_EQ(traps[sim::PopKey(20, 0)], c.floor >= 21 ? 5u : 0u);
    }
}

class UraHakuja2Settings : public sim::UraHakuja2Test {
protected:
    std::uint8_t StateByte(std::uint16_t offset) { return Mem().U8(DungeonStateAt(offset)); }
};

TEST_F(UraHakuja2Settings, MonsterFloorBytesByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte450;
    };
    const Case cases[] = {{1, 1}, {24, 1}, {25, 10}, {35, 10}, {36, 25}, {99, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor == 1 ? 2 : c.floor - 1);
        Mem().SetU8(DungeonStateAt(444), 7);
        Mem().SetU8(DungeonStateAt(450), 77);
        StartFloor(c.floor);
        EXPECT_EQ(StateByte(450), c.byte450);
        EXPECT_EQ(StateByte(444), 0);
    }
}

// Past floor 99 only +444 is written.
TEST_F(UraHakuja2Settings, FloorNumber100WritesOnlyByte444) {
    Play(5);
    Mem().SetU8(DungeonStateAt(444), 7);
    Mem().SetU8(DungeonStateAt(450), 77);
    Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + DungeonStateRecord::kFloorIndex, 100);
    Tick();
    EXPECT_EQ(Run(&hack::VeyraHack::Cds1MonsterSetting), (std::vector<Write>{{DungeonStateAt(444).Value(), {0}}}));
    EXPECT_EQ(StateByte(450), 77);
}

}  // namespace
